#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// A page of a party form built from its Designer class and added to the
// page set under `titulo`; `aba` receives the page.
template <class U>
std::unique_ptr<U> novaAba(QTabWidget* abas, QWidget*& aba, const char* nome, const QString& titulo)
{
    aba = new QWidget(abas);
    aba->setObjectName(QString::fromLatin1(nome));
    auto ui = std::make_unique<U>();
    ui->setupUi(aba);
    abas->addTab(aba, titulo);
    return ui;
}

// Binds the edits and combo boxes of the pages to the party's columns: a
// control named "DBEd" or "DBCoBo" and a column of `colunas` shows and
// writes that column; `outrosNomes` names the column of controls named
// otherwise (a name it maps to an empty text is left unbound).
void ligarCampos(db::DataSet* partes, const QList<QWidget*>& paginas, const QStringList& colunas,
                 const QHash<QString, QString>& outrosNomes = {});

}  // namespace kv::registries
