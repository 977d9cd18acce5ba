// The widget boundary: the program keeps its texts as Windows-1252 bytes, Qt as QString.
#pragma once

#include <QString>
#include <string>

namespace kit {

QString ToQt(const std::string& bytes);
// Characters without a Windows-1252 byte become "?".
std::string FromQt(const QString& text);

}  // namespace kit
