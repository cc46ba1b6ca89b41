#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace corvane {

// A list kept as one text, every line break a CR LF, so that writing it back
// keeps a file's final line break, or its lack of one, as it was.
class TextLines {
public:
    const QString &text() const { return text_; }
    void setText(QStringView text);
    void clear() { text_.clear(); }

    QStringList lines() const;
    qsizetype lineCount() const;
    // A line at or past the end (or before the start) reads as empty text.
    QString line(qsizetype index) const;

    // Adds exactly one line at the end: a CR LF goes first when the text does
    // not end with one, and the entry gets its own CR LF when the text was
    // empty or ended with a line break.
    void append(QStringView entry);

    void load(const QString &fileName);       // throws "Cannot open file ..."
    void save(const QString &fileName) const; // throws "Cannot create file ..."

private:
    QString text_;
};

} // namespace corvane
