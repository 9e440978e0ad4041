#pragma once
// The benchmark's one table: a row for each figure, a column for each program
// measured, each cell the median and range of its repeats.

#include <QList>
#include <QString>
#include <QStringList>

struct Row {
    QString what;
    QList<QList<double>> columns; // the repeats, one list per column
    QString unit;
};

double median(QList<double> v);
void printTable(const QStringList &heads, const QList<Row> &rows);
