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

    //! "\\uN" is the UTF-16 unit N, written signed. The one character after it is for readers that do not know
    //! the word, and is skipped.
    Token UnicodeText(const std::string& argument)
    {
        int unit = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), unit);
        if (error != std::errc() || end == argument.data() || unit < -0x8000 || unit > 0xFFFF)
            return Token{TokenKind::Word, "u", argument};
        if (HexByteAt(myPosition))
            myPosition += 4;
        else if (myPosition < myText.size() && myText[myPosition] != '\\' && myText[myPosition] != '{' &&
                 myText[myPosition] != '}')
            ++myPosition;
        return Token{TokenKind::Text, UTF8Of(static_cast<char16_t>(unit < 0 ? unit + 0x10000 : unit)), {}};
    }

    Token ReadWord()
    {
        Token token{TokenKind::Word, {}, {}};
        ++myPosition;
        while (myPosition < myText.size() && IsLetter(myText[myPosition]))
            token.myText += myText[myPosition++];
        if (myPosition < myText.size() && (myText[myPosition] == '-' || IsDigit(myText[myPosition])))
            token.myArgument += myText[myPosition++];
        while (myPosition < myText.size() && IsDigit(myText[myPosition]))
            token.myArgument += myText[myPosition++];
        if (myPosition < myText.size() && myText[myPosition] == ' ')
            ++myPosition; // The blank that ends a control word belongs to it.
        if (token.myText == "u")
            return UnicodeText(token.myArgument);
        return token;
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
        if (depth > MaxDepth)
            return SkipGroup();
        std::optional<Token> token = Next();
        if (!token)
            return;
        if (token->myKind == TokenKind::Word) {
            if (token->myText == "fonttbl" || token->myText == "colortbl")
                return SkipGroup();
            if (const auto alignment = AlignmentOf(token->myText))
                return ParseRun(*alignment, depth);
        }
        while (token && token->myKind != TokenKind::Close) {
            if (token->myKind == TokenKind::Open)
                ParseGroup(depth + 1);
            token = Next();
        }
    }

    void SkipGroup()
    {
        int depth = 1;
        while (depth > 0) {
            const std::optional<Token> token = Next();
            if (!token)
                return;
            if (token->myKind == TokenKind::Open)
                ++depth;
            else if (token->myKind == TokenKind::Close)
                --depth;
        }
    }

    void ParseRun(CATPMISchema_Alignment alignment, int depth)
    {
        CATPMISchema_TextRun run;
        run.myAlignment = alignment;
        for (std::optional<Token> token = Next(); token && token->myKind != TokenKind::Close; token = Next()) {
            if (token->myKind == TokenKind::Text)
                AddText(token->myText, run);
            else if (token->myKind == TokenKind::Word)
                ReadWord(*token, run);
            else
                ParseGroupInRun(run, depth + 1);
        }
        EndRun(std::move(run));
    }

    //! A group inside a paragraph, whose opening brace is read: one that sets an alignment starts a paragraph of its
    //! own, as at the top; the text of any other is the paragraph's, as in "{\\ql a {\\b b} c}".
    void ParseGroupInRun(CATPMISchema_TextRun& run, int depth)
    {
        if (depth > MaxDepth)
            return SkipGroup();
        std::optional<Token> token = Next();
        if (!token)
            return;
        if (token->myKind == TokenKind::Word && AlignmentOf(token->myText)) {
            myPending = std::move(token);
            return ParseGroup(depth);
        }
        if (token->myKind == TokenKind::Text && token->myText.starts_with('*'))
            return SkipGroup(); // "{\\*\\word ...}" holds what a reader that does not know the word passes over.
        for (; token && token->myKind != TokenKind::Close; token = Next()) {
            if (token->myKind == TokenKind::Text)
                AddText(token->myText, run);
            else if (token->myKind == TokenKind::Word && token->myText == "par")
                run.myParagraphEnd = true;
            else if (token->myKind == TokenKind::Open)
                ParseGroupInRun(run, depth + 1);
        }
    }

    //! Text after the end of a paragraph starts the next one, in the same style.
    void AddText(const std::string& text, CATPMISchema_TextRun& run)
    {
        if (run.myParagraphEnd) {
            CATPMISchema_TextRun next = run;
            next.myText.clear();
            next.mySymbol.clear();
            next.myParagraphEnd = false;
            EndRun(std::exchange(run, std::move(next)));
        }
        run.myText += text;
    }

    void EndRun(CATPMISchema_TextRun run)
    {
        if (run.myParagraphEnd && !run.myText.empty() && run.myText.back() == '\r')
            run.myText.pop_back();
        myRuns.push_back(std::move(run));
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
            std::optional<Token> name = Next();
            if (name && name->myKind == TokenKind::Text)
                run.mySymbol = SymbolNameOf(name->myText);
            else
                myPending = std::move(name);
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
