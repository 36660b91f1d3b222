#include "pmi/reading/CATRM_AnnotationRtf.hxx"

#include <tovan/base/Base_UTF16String.hxx>

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace tovan::internal {
namespace {

//! Deeper groups than this are passed over whole: no annotation nests more than a few.
constexpr int MaxDepth = 64;

enum class TokenKind
{
    Open,
    Close,
    Word, //!< A control word such as "\fs5000".
    Text
};

//! Windows-1252, the code page of "\\'hh", from 0x80 to 0x9F, where it differs from Latin-1; 0 where it has nothing.
constexpr std::array<char16_t, 32> Windows1252{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

//! The halves of a surrogate pair, each a range of UTF-16 units.
constexpr std::pair<char16_t, char16_t> HighSurrogates{0xD800, 0xDBFF};
constexpr std::pair<char16_t, char16_t> LowSurrogates{0xDC00, 0xDFFF};

std::string UTF8Of(char16_t unit)
{
    return Base_UTF16String(std::u16string(1, unit)).ToUTF8();
}

struct Token
{
    TokenKind myKind = TokenKind::Text;
    std::string myText;     //!< The word without its backslash and argument, or the text without escapes.
    std::string myArgument; //!< The digits after a word, with their sign.
};

//! Splits rich text into braces, control words and pieces of text.
class RtfScanner
{
public:
    explicit RtfScanner(std::string_view text) : myText(text) {}

    std::optional<Token> Next()
    {
        if (myPosition >= myText.size())
            return std::nullopt;
        const char first = myText[myPosition];
        if (first == '{' || first == '}') {
            ++myPosition;
            return Token{first == '{' ? TokenKind::Open : TokenKind::Close, {}, {}};
        }
        if (first == '\\' && myPosition + 1 < myText.size() && IsLetter(myText[myPosition + 1]))
            return ReadWord();
        return ReadText();
    }

private:
    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsEscaped(char c) { return c == '\\' || c == '{' || c == '}'; }

    //! The byte of a "\\'hh" at the position, if there is one there.
    std::optional<unsigned char> HexByteAt(std::size_t position) const
    {
        if (myText.size() - position < 4 || myText[position] != '\\' || myText[position + 1] != '\'')
            return std::nullopt;
        unsigned value = 0;
        const char* digits = myText.data() + position + 2;
        const auto [end, error] = std::from_chars(digits, digits + 2, value, 16);
        if (error != std::errc() || end != digits + 2)
            return std::nullopt;
        return static_cast<unsigned char>(value);
    }

    static std::string UTF8OfByte(unsigned char byte)
    {
        const char16_t unit = byte >= 0x80 && byte < 0xA0 ? Windows1252[byte - 0x80] : byte;
        return unit == 0 ? std::string() : UTF8Of(unit);
    }

    //! The UTF-16 unit of a "\\uN", whose argument is written signed; none when it is no unit.
    static std::optional<char16_t> UnitOf(const std::string& argument)
    {
        int unit = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), unit);
        if (error != std::errc() || end == argument.data() || unit < -0x8000 || unit > 0xFFFF)
            return std::nullopt;
        return static_cast<char16_t>(unit < 0 ? unit + 0x10000 : unit);
    }

    //! The one character after a "\\uN" is for readers that do not know the word.
    void SkipFallback()
    {
        if (HexByteAt(myPosition))
            myPosition += 4;
        else if (myPosition < myText.size() && myText[myPosition] != '\\' && myText[myPosition] != '{' &&
                 myText[myPosition] != '}')
            ++myPosition;
    }

    //! The second half of a surrogate pair, when a "\\uN" that gives one is at the position; it is read with its
    //! fallback. Otherwise nothing is read.
    std::optional<char16_t> ReadLowSurrogate()
    {
        const std::size_t start = myPosition;
        if (myPosition < myText.size() && myText[myPosition] == '\\') {
            ++myPosition;
            const Word word = ReadWordAndArgument();
            const std::optional<char16_t> unit = word.first == "u" ? UnitOf(word.second) : std::nullopt;
            if (unit && *unit >= LowSurrogates.first && *unit <= LowSurrogates.second) {
                SkipFallback();
                return unit;
            }
        }
        myPosition = start;
        return std::nullopt;
    }

    //! A character above U+FFFF is written as two "\\uN", one for each half of its surrogate pair.
    Token UnicodeText(const std::string& argument)
    {
        const std::optional<char16_t> unit = UnitOf(argument);
        if (!unit)
            return Token{TokenKind::Word, "u", argument};
        SkipFallback();
        std::u16string units(1, *unit);
        if (*unit >= HighSurrogates.first && *unit <= HighSurrogates.second) {
            if (const std::optional<char16_t> low = ReadLowSurrogate())
                units += *low;
        }
        return Token{TokenKind::Text, Base_UTF16String(std::move(units)).ToUTF8(), {}};
    }

    using Word = std::pair<std::string, std::string>;

    //! The letters of a control word whose backslash is read, then its argument; the blank that ends the word
    //! belongs to it.
    Word ReadWordAndArgument()
    {
        Word word;
        while (myPosition < myText.size() && IsLetter(myText[myPosition]))
            word.first += myText[myPosition++];
        if (myPosition < myText.size() && (myText[myPosition] == '-' || IsDigit(myText[myPosition])))
            word.second += myText[myPosition++];
        while (myPosition < myText.size() && IsDigit(myText[myPosition]))
            word.second += myText[myPosition++];
        if (myPosition < myText.size() && myText[myPosition] == ' ')
            ++myPosition;
        return word;
    }

    Token ReadWord()
    {
        ++myPosition;
        auto [name, argument] = ReadWordAndArgument();
        if (name == "u")
            return UnicodeText(argument);
        return Token{TokenKind::Word, std::move(name), std::move(argument)};
    }

    //! Up to the next brace or control word; an escaped brace or backslash is kept without its backslash, and a
    //! "\\'hh" becomes its character.
    Token ReadText()
    {
        Token token{TokenKind::Text, {}, {}};
        while (myPosition < myText.size()) {
            const char c = myText[myPosition];
            if (c == '{' || c == '}')
                break;
            if (c == '\\') {
                if (const auto byte = HexByteAt(myPosition)) {
                    token.myText += UTF8OfByte(*byte);
                    myPosition += 4;
                    continue;
                }
                if (myPosition + 1 < myText.size() && IsEscaped(myText[myPosition + 1])) {
                    token.myText += myText[myPosition + 1];
                    myPosition += 2;
                    continue;
                }
                if (!token.myText.empty() || (myPosition + 1 < myText.size() && IsLetter(myText[myPosition + 1])))
                    break;
                ++myPosition; // A backslash before anything else is dropped.
                continue;
            }
            token.myText += c;
            ++myPosition;
        }
        return token;
    }

    std::string_view myText;
    std::size_t myPosition = 0;
};

std::optional<CATPMISchema_Alignment> AlignmentOf(std::string_view word)
{
    constexpr std::array<std::pair<std::string_view, CATPMISchema_Alignment>, 4> Words{{
        {"ql", CATPMISchema_Alignment::Left},
        {"qr", CATPMISchema_Alignment::Right},
        {"qj", CATPMISchema_Alignment::Justified},
        {"qc", CATPMISchema_Alignment::Centred},
    }};
    for (const auto& [name, alignment] : Words) {
        if (name == word)
            return alignment;
    }
    return std::nullopt;
}

//! The argument of a control word; none when it is no number.
std::optional<double> NumberOf(const std::string& argument)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
    if (error != std::errc() || end == argument.data())
        return std::nullopt;
    return value;
}

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

//! The last word between '<' and '>' in \a text, or the empty text. A word is letters, digits and underscores,
//! so "<a b>" holds none and "<AB> x>" holds "AB".
std::string SymbolNameOf(const std::string& text)
{
    for (std::size_t close = text.rfind('>'); close != std::string::npos && close > 0;
         close = text.rfind('>', close - 1)) {
        std::size_t open = close;
        while (open > 0 && IsWordCharacter(text[open - 1]))
            --open;
        if (open < close && open > 0 && text[open - 1] == '<')
            return text.substr(open, close - open);
    }
    return {};
}

//! The paragraph being read, and whether it goes on from a piece that has ended.
struct OpenRun
{
    CATPMISchema_TextRun myRun;
    bool myIsContinued = false;
};

//! A line break in the text right after the end of a paragraph belongs to that end.
std::string_view WithoutLeadingLineBreak(std::string_view text)
{
    if (text.starts_with('\r'))
        text.remove_prefix(1);
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return text;
}

class RtfParser
{
public:
    explicit RtfParser(std::string_view text) : myScanner(text) {}

    CATPMISchema_TextRuns Parse()
    {
        std::optional<Token> first = Next();
        if (first && first->myKind == TokenKind::Open)
            ParseGroup(1);
        return std::move(myRuns);
    }

private:
    std::optional<Token> Next() { return myPending ? std::exchange(myPending, std::nullopt) : myScanner.Next(); }

    //! Reads a group whose opening brace is read, up to and with its closing brace.
    void ParseGroup(int depth)
    {
        std::optional<Token> token = FirstTokenOf(depth);
        if (!token)
            return;
        if (token->myKind == TokenKind::Word) {
            if (token->myText == "fonttbl" || token->myText == "colortbl") {
                SkipGroup();
                return;
            }
            if (const auto alignment = AlignmentOf(token->myText))
                return ParseRun(*alignment, depth);
        }
        while (token && token->myKind != TokenKind::Close) {
            if (token->myKind == TokenKind::Open)
                ParseGroup(depth + 1);
            token = Next();
        }
    }

    //! The first token of a group whose opening brace is read; none when the text ends, or when the group lies too
    //! deep, which is then passed over.
    std::optional<Token> FirstTokenOf(int depth)
    {
        if (depth <= MaxDepth)
            return Next();
        SkipGroup();
        return std::nullopt;
    }

    //! Passes over the rest of a group whose opening brace is read, and answers the text that it held at any depth.
    std::string SkipGroup()
    {
        std::string text;
        int depth = 1;
        while (depth > 0) {
            std::optional<Token> token = Next();
            if (!token)
                break;
            if (token->myKind == TokenKind::Open)
                ++depth;
            else if (token->myKind == TokenKind::Close)
                --depth;
            else if (token->myKind == TokenKind::Text)
                text += token->myText;
        }
        return text;
    }

    //! The paragraphs nested in this one come out where they stand: the text before them ends a piece, and the
    //! text after them is a piece of its own in this paragraph's style.
    void ParseRun(CATPMISchema_Alignment alignment, int depth)
    {
        OpenRun open;
        open.myRun.myAlignment = alignment;
        for (std::optional<Token> token = Next(); token && token->myKind != TokenKind::Close; token = Next()) {
            if (token->myKind == TokenKind::Text)
                AddText(token->myText, open);
            else if (token->myKind == TokenKind::Word)
                ReadWord(*token, open.myRun);
            else
                ParseGroupInRun(open, depth + 1);
        }
        if (!open.myIsContinued || open.myRun.HasContent() || open.myRun.myParagraphEnd)
            EndRun(std::move(open.myRun));
    }

    //! A group inside a paragraph, whose opening brace is read: one that sets an alignment starts a paragraph of its
    //! own, as at the top; the text of any other is the paragraph's, as in "{\\ql a {\\b b} c}".
    void ParseGroupInRun(OpenRun& open, int depth)
    {
        std::optional<Token> token = FirstTokenOf(depth);
        if (!token)
            return;
        if (token->myKind == TokenKind::Word && AlignmentOf(token->myText)) {
            EndPiece(open);
            myPending = std::move(token);
            return ParseGroup(depth);
        }
        if (token->myKind == TokenKind::Text && token->myText.starts_with('*')) {
            SkipGroup(); // "{\\*\\word ...}" holds what a reader that does not know the word passes over.
            return;
        }
        for (; token && token->myKind != TokenKind::Close; token = Next()) {
            if (token->myKind == TokenKind::Text)
                AddText(token->myText, open);
            else if (token->myKind == TokenKind::Word && token->myText == "par")
                open.myRun.myParagraphEnd = true;
            else if (token->myKind == TokenKind::Open)
                ParseGroupInRun(open, depth + 1);
        }
    }

    //! Text after the end of a paragraph starts the next one, in the same style.
    void AddText(std::string_view text, OpenRun& open)
    {
        if (open.myRun.myParagraphEnd) {
            text = WithoutLeadingLineBreak(text);
            if (text.empty())
                return;
            EndPiece(open);
        }
        open.myRun.myText += text;
    }

    //! Ends the piece of the paragraph read so far, unless it holds nothing; the paragraph goes on in its style.
    void EndPiece(OpenRun& open)
    {
        CATPMISchema_TextRun next = open.myRun;
        next.myText.clear();
        next.mySymbol.clear();
        next.myParagraphEnd = false;
        CATPMISchema_TextRun piece = std::exchange(open.myRun, std::move(next));
        if (piece.HasContent() || piece.myParagraphEnd)
            EndRun(std::move(piece));
        open.myIsContinued = true;
    }

    void EndRun(CATPMISchema_TextRun run)
    {
        if (run.myParagraphEnd && !run.myText.empty() && run.myText.back() == '\r')
            run.myText.pop_back();
        myRuns.push_back(std::move(run));
    }

    //! What follows "\\symb": a piece of text, or a group whose text is taken whole.
    std::string ReadSymbolText()
    {
        std::optional<Token> next = Next();
        if (next && next->myKind == TokenKind::Text)
            return std::move(next->myText);
        if (next && next->myKind == TokenKind::Open)
            return SkipGroup();
        myPending = std::move(next);
        return {};
    }

    void ReadWord(const Token& word, CATPMISchema_TextRun& run)
    {
        if (word.myText == "fs") {
            if (const auto height = NumberOf(word.myArgument))
                run.myFontHeight = *height / 1000.0; // The document gives thousandths of a millimetre.
        } else if (word.myText == "expnd") {
            if (const auto expansion = NumberOf(word.myArgument))
                run.myExpansion = *expansion;
        } else if (word.myText == "symb") {
            run.mySymbol = SymbolNameOf(ReadSymbolText());
        } else if (word.myText == "chbrdr") {
            run.myFramed = true;
        } else if (word.myText == "par") {
            run.myParagraphEnd = true;
        }
    }

    RtfScanner myScanner;
    std::optional<Token> myPending; //!< Read ahead and not used.
    CATPMISchema_TextRuns myRuns;
};

} // namespace

CATPMISchema_TextRuns CATRM_ParseAnnotationRtf(std::string_view text)
{
    return RtfParser(text).Parse();
}

} // namespace tovan::internal
