// Windows-1252 bytes to and from QString, one character per byte.
#include "kit/qt_text.h"

#include <QFile>
#include <QList>

#include "kit/text_encoding.h"

namespace kit {

// One QChar per byte is enough, since no Windows-1252 character lies beyond U+FFFF and none needs
// a surrogate pair.
QString ToQt(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes)
        text += QChar(static_cast<char16_t>(Windows1252ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

std::string FromQt(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Going through UCS-4 makes a surrogate pair one character, so an emoji becomes a single "?"
    // and not two.
    for (char32_t c : text.toUcs4()) {
        const int byte = UnicodeToWindows1252(c);
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}

QString PathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string PathFromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace kit
