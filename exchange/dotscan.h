#pragma once
// A DOT text counted before Graphviz reads it. Graphviz's parser does work that grows faster
// than the text (a long token, many attribute names, deep braces) and reads a file to its end
// before anything can be checked; this scan reads the text once, as Graphviz's scanner splits
// it, and refuses what is beyond the import's limits before that work is done.
#include <QByteArrayView>
#include <QString>

namespace exchange::detail {

// Throws toolkit::Error naming the file and the line when the text holds a NUL byte, a quoted or
// HTML string that the text ends in, a token longer than limits::maxTokenBytes (a name or number
// without quotes longer than limits::maxNameChars), more than 100 node names, a name longer than
// limits::maxNameChars, more than limits::maxEdgeOperators edges, limits::maxAttributeNames
// attribute names, limits::maxSubgraphs subgraphs, limits::maxNesting levels of braces or
// limits::maxTokens tokens, or anything but blanks and comments after the end of its first
// graph. What it lets through Graphviz reads in bounded time and memory; what Graphviz refuses
// is left to Graphviz to say.
void checkDotText(QByteArrayView text, const QString& fileName);

} // namespace exchange::detail
