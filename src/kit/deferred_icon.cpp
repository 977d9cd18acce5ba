// An icon made when it is first drawn or measured.
#include "kit/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>
#include <utility>

namespace kit {
namespace {

// Stands in for an icon that does not exist yet. DeferredIcon wraps the maker in this engine, and
// each drawing, measuring or image request goes through Icon(), which runs the maker on the first
// one and hands back the kept result after that. The maker and its result sit in one shared
// record, so whichever copy is asked first makes the icon for the others too.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_icon(std::make_shared<Made>(Made{std::move(make), {}})) {}

    // Copies share the icon, made once.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("scorewarden.deferred"); }
    // Answered without running the maker, so the icon counts as non-null even if the maker would
    // give an empty one.
    bool isNull() override { return false; }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }

private:
    struct Made {
        std::function<QIcon()> Make;
        QIcon Icon;
    };

    const QIcon& Icon() {
        if (m_icon->Make) {
            // The exchange empties Make before the call starts, so a request arriving during the
            // making gets the still empty icon instead of starting the maker again.
            m_icon->Icon = std::exchange(m_icon->Make, nullptr)();
        }
        return m_icon->Icon;
    }

    std::shared_ptr<Made> m_icon;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> make) {
    return QIcon(new DeferredIconEngine(std::move(make)));
}

}  // namespace kit
