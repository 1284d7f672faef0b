// Precompiled once per library that links Qt Sql.

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
