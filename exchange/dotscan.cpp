#include "exchange/dotscan.h"

#include "exchange/exchange.h"
#include "exchange/texts.h"
#include "toolkit/error.h"
#include "toolkit/text.h"

#include <QByteArray>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace exchange::detail {

namespace {

enum class Kind { End, Id, Punct, EdgeOp };

struct Token {
    Kind kind = Kind::End;
    char punct = 0;
    // An Id's name as Graphviz keeps it: a quoted string without its quotes and with \" read as
    // ", an HTML string without its outer angle brackets.
    QByteArray name;
    bool quoted = false; // "..." (only these join with '+')
    bool html = false;   // <...>
    int line = 0;
};

bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// The scanner of Graphviz's DOT grammar, as far as splitting the text into tokens goes.
class Scanner {
public:
    Scanner(QByteArrayView text, const QString& fileName) : text_(text), fileName_(fileName) {}

    Token next()
    {
        skipBlanksAndComments();
        Token token;
        token.line = line_;
        if (pos_ >= text_.size())
            return token;
        const qsizetype start = pos_;
        const unsigned char c = byte(pos_);
        const unsigned char after = pos_ + 1 < text_.size() ? byte(pos_ + 1) : 0;
        if (c == '"') {
            token.kind = Kind::Id;
            token.quoted = true;
            ++pos_;
            while (pos_ < text_.size() && byte(pos_) != '"') {
                const unsigned char d = byte(pos_);
                const unsigned char e = pos_ + 1 < text_.size() ? byte(pos_ + 1) : 0;
                if (d == '\\' && e == '"') {
                    token.name += '"';
                    pos_ += 2;
                } else if (d == '\\' && e == '\n') { // a line continued: nothing of it is kept
                    ++line_;
                    pos_ += 2;
                } else if (d == '\\' && e == '\\') {
                    token.name += "\\\\";
                    pos_ += 2;
                } else {
                    if (d == '\n')
                        ++line_;
                    token.name += char(d);
                    ++pos_;
                }
                checkLength(start, token.line);
            }
            if (pos_ >= text_.size())
                throw toolkit::Error(texts::dotOpenString.arg(fileName_, QString::number(token.line), quote(start)));
            ++pos_; // the closing quote
        } else if (c == '<') {
            token.kind = Kind::Id;
            token.html = true;
            int depth = 1;
            ++pos_;
            while (pos_ < text_.size()) {
                const unsigned char d = byte(pos_++);
                depth += d == '<' ? 1 : d == '>' ? -1 : 0;
                if (depth == 0)
                    break;
                if (d == '\n')
                    ++line_;
                token.name += char(d);
                checkLength(start, token.line);
            }
            if (depth > 0)
                throw toolkit::Error(texts::dotOpenString.arg(fileName_, QString::number(token.line), quote(start)));
        } else if (c == '-' && (after == '>' || after == '-')) {
            token.kind = Kind::EdgeOp;
            pos_ += 2;
        } else if (isDigit(c) || (c == '.' && isDigit(after)) ||
                   (c == '-' &&
                    (isDigit(after) || (after == '.' && pos_ + 2 < text_.size() && isDigit(byte(pos_ + 2)))))) {
            // A number: an optional minus, digits with at most one decimal point.
            token.kind = Kind::Id;
            if (c == '-')
                ++pos_;
            bool point = false;
            while (pos_ < text_.size() && (isDigit(byte(pos_)) || (byte(pos_) == '.' && !point))) {
                point = point || byte(pos_) == '.';
                ++pos_;
                checkBareLength(start, token.line);
            }
            token.name = text_.sliced(start, pos_ - start).toByteArray();
        } else if (isLetter(c)) {
            token.kind = Kind::Id;
            while (pos_ < text_.size() && (isLetter(byte(pos_)) || isDigit(byte(pos_)))) {
                ++pos_;
                checkBareLength(start, token.line);
            }
            token.name = text_.sliced(start, pos_ - start).toByteArray();
        } else {
            token.kind = Kind::Punct;
            token.punct = char(c);
            ++pos_;
        }
        return token;
    }

    // The text of a token that starts at `start`, for a message.
    QString quote(qsizetype start) const
    {
        return toolkit::cutForMessage(
            QString::fromUtf8(text_.sliced(start, std::min<qsizetype>(text_.size() - start, 40))));
    }

private:
    unsigned char byte(qsizetype at) const { return static_cast<unsigned char>(text_[at]); }

    void checkLength(qsizetype start, int line) const
    {
        if (pos_ - start > limits::maxTokenBytes)
            throw toolkit::Error(texts::dotTokenTooLong.arg(fileName_, QString::number(line), quote(start),
                                                            QString::number(limits::maxTokenBytes)));
    }

    // A name or number without quotes is what Graphviz quotes in a message about the text; its
    // messages of more than 1024 bytes crash it (libcgraph 2.42 formats them twice from one
    // va_list). Such a name or number is refused well below that.
    void checkBareLength(qsizetype start, int line) const
    {
        if (pos_ - start > maxBareTokenBytes)
            throw toolkit::Error(texts::dotBareTokenTooLong.arg(fileName_, QString::number(line), quote(start),
                                                                QString::number(maxBareTokenBytes)));
    }
    static constexpr qsizetype maxBareTokenBytes = limits::maxNameChars;

    // Blanks, "//" and "#" to the end of the line, "/*" to "*/". Graphviz takes the text of a
    // comment line at once, so a comment line is a token for the length limit.
    void skipBlanksAndComments()
    {
        while (pos_ < text_.size()) {
            const unsigned char c = byte(pos_);
            const unsigned char after = pos_ + 1 < text_.size() ? byte(pos_ + 1) : 0;
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c <= ' ') {
                ++pos_;
            } else if (c == '#' || (c == '/' && after == '/')) {
                const qsizetype start = pos_;
                while (pos_ < text_.size() && byte(pos_) != '\n') {
                    ++pos_;
                    checkLength(start, line_);
                }
            } else if (c == '/' && after == '*') {
                pos_ += 2;
                qsizetype start = pos_;
                while (pos_ < text_.size() &&
                       !(byte(pos_) == '*' && pos_ + 1 < text_.size() && byte(pos_ + 1) == '/')) {
                    if (byte(pos_) == '\n') {
                        ++line_;
                        start = pos_ + 1;
                    }
                    ++pos_;
                    checkLength(start, line_);
                }
                pos_ = std::min(pos_ + 2, text_.size());
            } else {
                return;
            }
        }
    }

    QByteArrayView text_;
    const QString& fileName_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

bool isKeyword(const Token& t, const char* word)
{
    return t.kind == Kind::Id && !t.quoted && !t.html && t.name.compare(word, Qt::CaseInsensitive) == 0;
}

// Follows the statements far enough to tell node names from attribute names and values, ports
// and graph names, and counts them; and the edges they name. An edge between two subgraphs names
// one edge for every pair of their nodes, so the nodes of every subgraph are counted too (those
// of a named subgraph wherever it is opened again or named alone).
class Counter {
public:
    Counter(QByteArrayView text, const QString& fileName) : scanner_(text, fileName), fileName_(fileName) {}

    void run()
    {
        for (Token t = scanner_.next(); t.kind != Kind::End; t = scanner_.next())
            take(t);
        settle(false);
        resolveSubgraphName(false);
    }

private:
    // What came before a name: it tells what the name is.
    enum class Before { Other, Equals, Colon, GraphKeyword, SubgraphKeyword };

    [[noreturn]] void refuse(const QString& message) { throw toolkit::Error(message); }

    void take(const Token& t)
    {
        if (++tokens_ > limits::maxTokens)
            refuse(texts::dotTooManyTokens.arg(fileName_, QString::number(limits::maxTokens)));
        if (ended_) {
            if (isKeyword(t, "graph") || isKeyword(t, "digraph") || isKeyword(t, "strict"))
                refuse(texts::dotManyGraphs.arg(fileName_, QString::number(t.line)));
            const QString found = t.kind == Kind::Id       ? QString::fromUtf8(t.name)
                                  : t.kind == Kind::EdgeOp ? QStringLiteral("-")
                                                           : QString(QLatin1Char(t.punct));
            refuse(texts::dotTextAfterGraph.arg(fileName_, QString::number(t.line), toolkit::cutForMessage(found)));
        }
        // "a" + "b" is the one name "ab".
        if (t.kind == Kind::Punct && t.punct == '+' && pending_ && pending_->quoted) {
            joining_ = true;
            return;
        }
        if (joining_ && t.kind == Kind::Id && t.quoted) {
            pending_->name += t.name;
            joining_ = false;
            return;
        }
        joining_ = false;
        settle(t.kind == Kind::Punct && t.punct == '=');
        resolveSubgraphName(t.kind == Kind::Punct && t.punct == '{');
        switch (t.kind) {
        case Kind::End:
            break;
        case Kind::Id:
            if (isKeyword(t, "subgraph")) {
                before_ = Before::SubgraphKeyword;
            } else if ((isKeyword(t, "graph") || isKeyword(t, "digraph")) && !started_) {
                before_ = Before::GraphKeyword;
            } else if (isKeyword(t, "strict") || isKeyword(t, "node") || isKeyword(t, "edge") ||
                       isKeyword(t, "graph") || isKeyword(t, "digraph")) {
                before_ = Before::Other;
            } else {
                pending_ = Pending{t.name, t.quoted, before_, inBrackets_};
                before_ = Before::Other;
            }
            break;
        case Kind::EdgeOp:
            waitingForHead_ = true;
            tailNodes_ = lastEndpointNodes_;
            before_ = Before::Other;
            break;
        case Kind::Punct:
            before_ = t.punct == '=' ? Before::Equals : t.punct == ':' ? Before::Colon : Before::Other;
            if (t.punct == '[')
                inBrackets_ = true;
            else if (t.punct == ']')
                inBrackets_ = false;
            else if (t.punct == '{')
                open(t.line);
            else if (t.punct == '}' && depth_ > 0)
                close();
            break;
        }
    }

    // The name seen last, now that the token after it tells what it is.
    void settle(bool beforeEquals)
    {
        if (!pending_)
            return;
        const Pending p = std::move(*pending_);
        pending_.reset();
        if (beforeEquals) {
            attributeNames_.insert(p.name);
            if (int(attributeNames_.size()) > limits::maxAttributeNames)
                refuse(texts::dotTooManyAttributeNames.arg(fileName_, QString::number(limits::maxAttributeNames)));
            return;
        }
        if (p.before == Before::SubgraphKeyword && !p.inBrackets) {
            subgraphName_ = p.name;
            return;
        }
        if (p.before != Before::Other || p.inBrackets)
            return; // a value, a port, the name of the graph
        const QString name = QString::fromUtf8(p.name);
        if (name.size() > limits::maxNameChars)
            refuse(texts::nameTooLong.arg(fileName_, toolkit::cutForMessage(name), QString::number(name.size()),
                                          QString::number(limits::maxNameChars)));
        nodeNames_.insert(p.name);
        if (int(nodeNames_.size()) > graph::Graph::capacity)
            refuse(texts::tooManyVertices.arg(fileName_, QString::number(graph::Graph::capacity)));
        if (!frames_.empty())
            frames_.back().nodes.insert(p.name);
        endpoint(1);
    }

    // "subgraph NAME" followed by a brace opens the subgraph (again); without one it stands for
    // the subgraph as it is, with the nodes it has.
    void resolveSubgraphName(bool braceFollows)
    {
        if (!subgraphName_)
            return;
        if (!braceFollows) {
            const auto found = namedSubgraphs_.find(*subgraphName_);
            const qsizetype nodes = found == namedSubgraphs_.end() ? 0 : qsizetype(found->second.size());
            // Its nodes join those of the braces around it when they close.
            if (!frames_.empty() && found != namedSubgraphs_.end())
                frames_.back().named.insert(*subgraphName_);
            subgraphName_.reset();
            endpoint(nodes);
        }
    }

    void open(int line)
    {
        if (started_ && ++subgraphs_ > limits::maxSubgraphs)
            refuse(texts::dotTooManySubgraphs.arg(fileName_, QString::number(limits::maxSubgraphs)));
        if (++depth_ > limits::maxNesting)
            refuse(texts::tooDeep.arg(fileName_, QString::number(line), QString::number(limits::maxNesting)));
        if (started_) {
            // An edge waiting for this subgraph as its head waits until the subgraph is closed.
            frames_.push_back({{}, {}, std::move(subgraphName_), waitingForHead_, tailNodes_});
            subgraphName_.reset();
            waitingForHead_ = false;
        }
        started_ = true;
    }

    void close()
    {
        ended_ = --depth_ == 0;
        if (frames_.empty())
            return;
        Frame frame = std::move(frames_.back());
        frames_.pop_back();
        for (const QByteArray& name : frame.named) {
            const std::set<QByteArray>& nodes = namedSubgraphs_[name];
            frame.nodes.insert(nodes.begin(), nodes.end());
        }
        if (frame.name) {
            std::set<QByteArray>& all = namedSubgraphs_[*frame.name];
            all.insert(frame.nodes.begin(), frame.nodes.end());
            frame.nodes = all;
        }
        if (!frames_.empty())
            frames_.back().nodes.insert(frame.nodes.begin(), frame.nodes.end());
        waitingForHead_ = frame.waitingForHead;
        tailNodes_ = frame.tailNodes;
        endpoint(qsizetype(frame.nodes.size()));
    }

    // A node or subgraph of `nodes` nodes ended: the head of the edge waiting for one, and the
    // tail of the next.
    void endpoint(qsizetype nodes)
    {
        if (waitingForHead_) {
            edges_ += std::max<qint64>(1, qint64(tailNodes_) * nodes);
            if (edges_ > limits::maxEdgeOperators)
                refuse(texts::dotTooManyEdges.arg(fileName_, QString::number(limits::maxEdgeOperators)));
            waitingForHead_ = false;
        }
        lastEndpointNodes_ = nodes;
    }

    struct Pending {
        QByteArray name;
        bool quoted = false;
        Before before = Before::Other;
        bool inBrackets = false;
    };
    // A subgraph's braces while they are open: its nodes, and the edge that waits for it.
    struct Frame {
        std::set<QByteArray> nodes;
        std::set<QByteArray> named; // the named subgraphs named inside without braces
        std::optional<QByteArray> name;
        bool waitingForHead = false;
        qsizetype tailNodes = 0;
    };

    Scanner scanner_;
    const QString& fileName_;
    int tokens_ = 0;
    int subgraphs_ = 0;
    int depth_ = 0;
    bool started_ = false; // the graph's own brace was seen
    bool ended_ = false;   // ... and its closing one
    bool inBrackets_ = false;
    bool joining_ = false;
    Before before_ = Before::Other;
    std::optional<Pending> pending_;
    std::set<QByteArray> nodeNames_;
    std::set<QByteArray> attributeNames_;
    std::optional<QByteArray> subgraphName_; // "subgraph NAME" seen, brace or not yet known
    std::vector<Frame> frames_;
    std::map<QByteArray, std::set<QByteArray>> namedSubgraphs_;
    qint64 edges_ = 0;
    bool waitingForHead_ = false;
    qsizetype tailNodes_ = 0;
    qsizetype lastEndpointNodes_ = 0;
};

} // namespace

void checkDotText(QByteArrayView text, const QString& fileName)
{
    // Graphviz would read a NUL as the end of the text and ignore the rest.
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        throw toolkit::Error(texts::dotNul.arg(fileName, QString::number(text.first(nul).count('\n') + 1)));
    Counter(text, fileName).run();
}

} // namespace exchange::detail
