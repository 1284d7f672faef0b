#pragma once

#include <QObject>
#include <QString>

namespace kv::users {
class TDaMoGer;
}

namespace kv::ui {

using users::TDaMoGer;

// The lookup data module that the suite's business forms share. It is created
// after the main data module, and every SQL data set it owns runs on the second
// connection of that module. The user manager opens none of its lookups, so it
// holds no data sets yet; those added later are bound by bind().
class TDaMoSig : public QObject {
    Q_OBJECT
public:
    explicit TDaMoSig(TDaMoGer& daMoGer, QObject* parent = nullptr);
    ~TDaMoSig() override;

    // The connection name every data set of the module uses.
    QString connectionName() const;

private:
    // DataModuleCreate: binds every data set child of the module to the
    // second connection.
    void bind();
};

// The program's lookup data module (null before the program body created it).
TDaMoSig* daMoSig();

}  // namespace kv::ui
