#include "scenes.h"

QList<Scene> &scenes() {
    static QList<Scene> all;
    return all;
}
