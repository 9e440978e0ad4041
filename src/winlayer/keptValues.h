#pragma once
// Values worked out once for each key and kept: what a paint asks again and
// again (a label's font, a text's layout, its lines) is looked up instead.

#include <QHash>

// The value for `key` in `table`, made by `make` the first time it is asked
// for.  Past `atMost` values the table is let go of whole: they are what a few
// screens at a few scales ask for, and a table of another scale's values is
// rarely asked again.
template <typename Key, typename Value, typename Make>
const Value &keptValue(QHash<Key, Value> &table, const Key &key, qsizetype atMost, Make make) {
    auto it = table.constFind(key);
    if (it == table.cend()) {
        if (table.size() > atMost)
            table.clear();
        it = table.insert(key, make());
    }
    return *it;
}
