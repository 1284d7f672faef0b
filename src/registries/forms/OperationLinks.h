#pragma once

#include "registries/LinkLookup.h"
#include "registries/forms/RegistryLink.h"

#include <QList>

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace kv::registries {

// The linked registries of the outgoing and incoming operations: where each
// typed code is looked up and how its search opens. Companies come from the
// shared settings record at the moment of the call.
namespace operacoes {

// A link table over `nome`: the typed code, the stored key and the description.
LinkTable tabelaDeLink(const char* nome, const char* codigo, const char* chave, const char* descricao,
                       bool numerico = false);

LinkTable natureza();
LinkTable centroCusto();
LinkTable receita();
LinkTable despesa();
LinkTable tipo();
LinkTable conta();
LinkTable carimbo();
LinkTable divisao();
LinkTable tipoMovimento();
LinkTable icmsTributario();
LinkTable ipiTributario();

// The search over a link's table with the registry form its "Cadastro"
// button opens and the users' layout of its grid; returns the chosen row's
// code as the link shows it.
std::function<QString()> pesquisa(const LinkTable& tabela, const QString& titulo, const QString& formCadastro,
                                  int codGrid = 0);

// A named search preset: fills the chosen row's code and key, both empty
// when the user cancels.
using Preset = std::function<void(QString& codigo, QString& registro)>;
// The search of a link through its entity's named preset; returns the code
// of the chosen key as the link shows it.
std::function<QString()> pesquisa(const LinkTable& tabela, Preset preset);

// The named presets of the operations' links, each with the registry form
// its "Cadastro" button opens.
Preset pesquisaNatureza();
Preset pesquisaCentroCusto();
Preset pesquisaReceita();  // of the current company
Preset pesquisaDespesa();  // of the current company
// Title types of a company; an empty company lists every company's types.
Preset pesquisaTipo(const QString& empresa);
Preset pesquisaConta();
Preset pesquisaCarimbo();
Preset pesquisaDivisao();

}  // namespace operacoes

// The links of an operation form: made, refreshed together and cleared
// together. Each link's search button and F2 run its search.
class OperationLinks {
public:
    explicit OperationLinks(db::DataSet* dataSet, QObject* dono) : dataSet_(dataSet), dono_(dono) {}

    RegistryLink* adicionar(const QString& coluna, QLineEdit* edit, QLabel* rotulo, QAbstractButton* botao,
                            const LinkTable& tabela, const QString& titulo, const QString& formCadastro);
    RegistryLink* adicionar(const QString& coluna, QLineEdit* edit, QLabel* rotulo, QAbstractButton* botao,
                            const LinkTable& tabela, std::function<QString()> pesquisa);
    // Every link's code and description from the shown record.
    void mostrar();
    void limpar();
    const QList<RegistryLink*>& links() const { return links_; }

private:
    db::DataSet* dataSet_;
    QObject* dono_;
    QList<RegistryLink*> links_;
};

}  // namespace kv::registries
