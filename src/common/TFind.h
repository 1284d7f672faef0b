#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv {

// A small query object: "SELECT Campos FROM Tabela WHERE Condicao" on a named
// connection, reading the first row's values as texts. Values that the
// condition names as :params are bound from setParametro.
class TFind {
public:
    explicit TFind(const QString& connectionName);
    ~TFind();

    QString Tabela() const { return tabela_; }
    QString Campos() const { return campos_; }
    QString Condicao() const { return condicao_; }
    void setTabela(const QString& value);
    void setCampos(const QString& value);
    void setCondicao(const QString& value);
    void setParametro(const QString& name, const QVariant& value);

    // Column names and values of the first row after a successful Executar.
    QStringList NomesCampos;
    QStringList Valores;

    // False on a blank condition (nothing runs) or any error.
    bool Executar();

private:
    std::unique_ptr<db::DataSet> query_;
    QString tabela_, campos_, condicao_;
    QVariantMap parametros_;
};

}  // namespace kv
