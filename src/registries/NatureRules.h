#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kv::registries {

// The operation natures (NATUREZAOPE), shared by all companies.
class NatureRules {
public:
    // The kinds of invoice value, each with a credit, a debit and a history
    // column named by its prefix, in the order of their pages.
    struct Tipo {
        QString pagina;
        QString prefixo;
    };
    static const QList<Tipo>& tipos();

    // Whether the company integrates with the suite's own accounting
    // (EMPRESAS.EM_CONTABIL 'C').
    static bool integraContabilidade(const QString& empresa);

    // The full account for a typed reduced code: none when the text is not
    // five characters (it stays as typed); the group, sub-group and code of
    // the chart's account with it; an empty text when the chart has none.
    struct Completada {
        QString conta;
        QString descricao;
    };
    static std::optional<Completada> completarConta(const QString& digitado);
    // The description shown beside an account edit: the chart account whose
    // reduced code is the last five characters of the text.
    static QString descricaoConta(const QString& texto);
};

}  // namespace kv::registries
