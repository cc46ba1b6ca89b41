#pragma once

// The cases of the Windows profile functions' semantics that the INI layer
// keeps: run against the layer everywhere, and beside the system's own
// functions on Windows.

namespace corvane::test {

// Reading one key from a file's text.
struct ReadCase {
    const char *name;
    const char16_t *content;
    const char16_t *section;
    const char16_t *key;
    const char16_t *expected; // nullptr: the default
};

inline const ReadCase kReadCases[] = {
    {"NamesIgnoreCase", u"[Game]\r\nPath=c:\\games\r\n", u"GAME", u"pATH", u"c:\\games"},
    {"BlanksAroundNamesAndValue", u" \t[ \tGame\t ]\r\n\t Path \t= \t a  b \t\r\n", u"game", u"path", u"a  b"},
    {"EmptyValueIsNotTheDefault", u"[s]\r\nk=\r\n", u"s", u"k", u""},
    {"BlankValueIsEmpty", u"[s]\r\nk= \t \r\n", u"s", u"k", u""},
    {"ValueKeepsFurtherEquals", u"[s]\r\nk=a=b\r\n", u"s", u"k", u"a=b"},
    {"DoubleQuotesDropped", u"[s]\r\nk=\"x\"\r\n", u"s", u"k", u"x"},
    {"SingleQuotesDropped", u"[s]\r\nk='a'\r\n", u"s", u"k", u"a"},
    {"QuotesInsideBlanksDropped", u"[s]\r\nk = \" x \" \r\n", u"s", u"k", u" x "},
    {"OnlyTheOuterPairDropped", u"[s]\r\nk=\"\"x\"\"\r\n", u"s", u"k", u"\"x\""},
    {"EmptyQuotesGiveEmpty", u"[s]\r\nk=\"\"\r\n", u"s", u"k", u""},
    {"OpeningQuoteAloneKept", u"[s]\r\nk=\"x\r\n", u"s", u"k", u"\"x"},
    {"SingleQuoteCharacterKept", u"[s]\r\nk=\"\r\n", u"s", u"k", u"\""},
    {"MixedQuotesKept", u"[s]\r\nk=\"x'\r\n", u"s", u"k", u"\"x'"},
    {"InnerQuotesKept", u"[s]\r\nk=a\"b\"\r\n", u"s", u"k", u"a\"b\""},
    {"CommentedKeySkipped", u"[s]\r\n;k=old\r\n  ; k=older\r\nk=new\r\n", u"s", u"k", u"new"},
    {"CommentOnlyGivesDefault", u"[s]\r\n;k=old\r\n", u"s", u"k", nullptr},
    {"HashIsText", u"[s]\r\n#k=1\r\n", u"s", u"#k", u"1"},
    {"NoInlineComments", u"[s]\r\nk=1 ; note # more\r\n", u"s", u"k", u"1 ; note # more"},
    {"HeaderNameEndsAtFirstBracket", u"[a]b]\r\nk=1\r\n", u"a", u"k", u"1"},
    {"TextAfterHeaderIgnored", u"[s] ; old = yes\r\nk=1\r\n", u"s", u"k", u"1"},
    {"IndentedHeader", u"\t [s]\r\nk=1\r\n", u"s", u"k", u"1"},
    {"HeaderWithoutCloseBracket", u"[s\r\nk=1\r\n", u"s", u"k", u"1"},
    {"BracketLaterInLineIsNoHeader", u"[s]\r\nk=[t]\r\nj=2\r\n", u"s", u"j", u"2"},
    {"KeysBeforeFirstSectionIgnored", u"k=top\r\n[]\r\n[s]\r\n", u"", u"k", nullptr},
    {"KeysBeforeFirstSectionDoNotShadow", u"k=top\r\n[s]\r\nk=1\r\n", u"s", u"k", u"1"},
    {"SectionEndsAtNextHeader", u"[s]\r\n[t]\r\nk=1\r\n", u"s", u"k", nullptr},
    {"FirstOfTwoSectionsWins", u"[s]\r\nk=1\r\n[t]\r\n[S]\r\nk=2\r\n", u"s", u"k", u"1"},
    {"SecondCopyOfSectionNeverSeen", u"[s]\r\nk=1\r\n[s]\r\nj=2\r\n", u"s", u"j", nullptr},
    {"FirstOfTwoKeysWins", u"[s]\r\nk=1\r\nK=2\r\n", u"s", u"k", u"1"},
    {"LineWithoutEqualsIsNoKey", u"[s]\r\nk\r\nk x\r\n", u"s", u"k", nullptr},
    {"LfLineEnds", u"[s]\nk=1\nj=2\n", u"s", u"j", u"2"},
    {"CrLineEnds", u"[s]\rk=1\rj=2\r", u"s", u"k", u"1"},
    {"MixedLineEnds", u"[t]\r\n[s]\nk=1\rj=2\r\nm=3", u"s", u"m", u"3"},
    {"MissingSection", u"[s]\r\nk=1\r\n", u"t", u"k", nullptr},
    {"MissingKey", u"[s]\r\nk=1\r\n", u"s", u"j", nullptr},
    {"EmptyContent", u"", u"s", u"k", nullptr},
};

// Writing one key into a file's text.
struct WriteCase {
    const char *name;
    const char16_t *content;
    const char16_t *section;
    const char16_t *key;
    const char16_t *value;
    const char16_t *expected;
};

inline const WriteCase kWriteCases[] = {
    {"ReplacesInPlaceKeepingOtherLineEnds", u"[s]\na=1\r\nb=2\rc=3\n", u"s", u"b", u"9",
     u"[s]\na=1\r\nb=9\rc=3\n"},
    {"KeepsSpellingDropsBlanksAndQuotes", u"[Game]\r\n  Path = \"old\" \r\n", u"GAME", u"PATH", u"new",
     u"[Game]\r\nPath=new\r\n"},
    {"WritesValueExactlyAsGiven", u"[s]\r\nk=1\r\n", u"s", u"k", u" \"q\" ; x ",
     u"[s]\r\nk= \"q\" ; x \r\n"},
    {"WritesEmptyValue", u"[s]\r\nk=1\r\n", u"s", u"k", u"", u"[s]\r\nk=\r\n"},
    {"ReplacesLastLineWithoutBreak", u"[s]\r\nk=1", u"s", u"k", u"2", u"[s]\r\nk=2"},
    {"NewKeyAfterLastKeyBeforeBlanksAndComments",
     u"[s]\r\na=1\r\n\r\n; about t\r\n[t]\r\nx=1\r\n", u"s", u"b", u"2",
     u"[s]\r\na=1\r\nb=2\r\n\r\n; about t\r\n[t]\r\nx=1\r\n"},
    {"NewKeyAfterLastKeyBeforeOtherText", u"[s]\r\na=1\r\nnot a key\r\nc=3\r\nend\r\n", u"s", u"b", u"2",
     u"[s]\r\na=1\r\nnot a key\r\nc=3\r\nb=2\r\nend\r\n"},
    {"NewKeyInEmptySectionAfterHeader", u"[s]\r\n\r\n[t]\r\n", u"s", u"b", u"2",
     u"[s]\r\nb=2\r\n\r\n[t]\r\n"},
    {"NewKeyAboveCommentedCopy", u"[s]\r\n;b=1\r\n", u"s", u"b", u"2", u"[s]\r\nb=2\r\n;b=1\r\n"},
    {"NewKeyInSectionOfOtherCase", u"[GAME]\r\n", u"game", u"k", u"v", u"[GAME]\r\nk=v\r\n"},
    {"NewKeyUsesCrLfInLfFile", u"[s]\na=1\n\n", u"s", u"b", u"2", u"[s]\na=1\nb=2\r\n\n"},
    {"NewKeyAfterHeaderEndingFile", u"[s]", u"s", u"b", u"2", u"[s]\r\nb=2\r\n"},
    {"NewKeyAfterKeyEndingFile", u"[s]\na=1", u"s", u"b", u"2", u"[s]\na=1\r\nb=2\r\n"},
    {"NewSectionAfterFinalBreak", u"[s]\r\na=1\r\n", u"t", u"k", u"v",
     u"[s]\r\na=1\r\n[t]\r\nk=v\r\n"},
    {"NewSectionAfterLfBreak", u"[s]\na=1\n", u"t", u"k", u"v", u"[s]\na=1\n[t]\r\nk=v\r\n"},
    {"NewSectionWithoutFinalBreak", u"[s]\r\na=1", u"t", u"k", u"v",
     u"[s]\r\na=1\r\n[t]\r\nk=v\r\n"},
    {"NewSectionAfterTrailingComment", u"[s]\r\na=1\r\n\r\n; end", u"t", u"k", u"v",
     u"[s]\r\na=1\r\n\r\n; end\r\n[t]\r\nk=v\r\n"},
    {"NewSectionInEmptyContent", u"", u"t", u"k", u"v", u"[t]\r\nk=v\r\n"},
    {"KeysBeforeFirstSectionUntouched", u"k=top\r\n[s]\r\n", u"s", u"k", u"v",
     u"k=top\r\n[s]\r\nk=v\r\n"},
    {"KeysBeforeAnySectionDoNotMakeOne", u"k=top\r\n", u"s", u"k", u"v",
     u"k=top\r\n[s]\r\nk=v\r\n"},
    {"UpdatesFirstOfTwoSections", u"[s]\r\na=1\r\n[s]\r\na=2\r\n", u"s", u"a", u"9",
     u"[s]\r\na=9\r\n[s]\r\na=2\r\n"},
    {"NewKeyGoesToFirstOfTwoSections", u"[s]\r\na=1\r\n[s]\r\nb=2\r\n", u"s", u"b", u"3",
     u"[s]\r\na=1\r\nb=3\r\n[s]\r\nb=2\r\n"},
    {"UpdatesFirstOfTwoKeys", u"[s]\r\na=1\r\nA=2\r\n", u"s", u"a", u"9", u"[s]\r\na=9\r\nA=2\r\n"},
};

} // namespace corvane::test
