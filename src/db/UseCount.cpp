/*
 * Keeps the number of users in the data set's tag and reports exceptions as text. Two forms take
 * the tag from 0 to 1 (opened) and 2, then back to 1 and 0 (closed).
 */
#include "db/UseCount.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"

#include <exception>

namespace kv::db {

bool applyUseCount(DataSet& dataSet, int mode, const std::function<void(DataSet&)>& prepare, QString* error)
{
    try {
        if (mode == 1) {
            if (dataSet.tag() <= 0) {
                if (prepare)
                    prepare(dataSet);
                dataSet.open();
                // Set only after open() has returned: if it throws, the tag still reads as unused.
                dataSet.setTag(1);
            } else {
                dataSet.setTag(dataSet.tag() + 1);
            }
        } else if (mode == 2) {
            if (dataSet.tag() == 1) {
                dataSet.close();
                dataSet.setTag(0);
            } else if (dataSet.tag() > 1) {
                dataSet.setTag(dataSet.tag() - 1);
            }
        }
    } catch (const DatabaseError& e) {
        if (error)
            *error = e.message();
        return false;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

}  // namespace kv::db
