// The widget boundary: the program keeps its texts as Windows-1252 bytes, Qt as QString. Paths are not texts:
// they are the file system's bytes and cross the boundary with the file system's own encoding.
#pragma once

#include <QString>
#include <string>

namespace kit {

QString ToQt(const std::string& bytes);
// Characters without a Windows-1252 byte become "?".
std::string FromQt(const QString& text);
// A path's file-system bytes as QString and back (QFile::decodeName, QFile::encodeName).
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

}  // namespace kit
