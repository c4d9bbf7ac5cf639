#pragma once

#include <QByteArray>

// The words sheet files, databases and list files are made of, as libFuzzer's dictionary: the
// fuzzer cannot learn them from the comparisons that look for them, Qt's string comparisons
// being built without its instrumentation. The pick lists' words, the position keys, the joint
// types and orientations, the colour words, the lap joints of earlier versions, the layout marks,
// the Boolean items and the member names of a sheet file.
namespace DictionnaireListes {

// One quoted entry a line, the Windows-1252 bytes of a word, those outside printable ASCII
// written as \xNN.
QByteArray texte();

} // namespace DictionnaireListes
