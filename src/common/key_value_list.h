#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace corvane {

// Entries of the form name=value, seen through a two-column grid whose row 0
// is the title row: grid row n shows entry n.
class KeyValueList {
public:
    static QString nameOf(QStringView entry);  // text before the first "="
    static QString valueOf(QStringView entry); // text after it, or the whole entry
    static QString join(QStringView name, QStringView value);

    const QStringList &entries() const { return entries_; }
    void setEntries(QStringList entries) { entries_ = std::move(entries); }
    qsizetype count() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    void clear() { entries_.clear(); }
    void append(const QString &entry) { entries_.append(entry); }

    const QString &title(int column) const { return column == 0 ? nameTitle_ : valueTitle_; }
    void setTitles(QString nameTitle, QString valueTitle);

    // Row 0 reads the titles; while the list is empty every other row reads
    // empty; otherwise a row that holds no entry throws
    // "List index out of bounds (n)".
    QString cell(int column, int row) const;

    // Rebuilds the row's entry from the new cell and the other, current cell;
    // a row that holds no entry gets a new last entry instead.
    void setCell(int column, int row, const QString &text);

    void load(const QString &fileName);       // throws "Cannot open file ..."
    void save(const QString &fileName) const; // throws "Cannot create file ..."

private:
    const QString &entryAt(int row) const;

    QStringList entries_;
    QString nameTitle_;
    QString valueTitle_;
};

} // namespace corvane
