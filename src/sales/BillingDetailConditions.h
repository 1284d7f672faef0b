#pragma once

#include "sales/BillingDetailFilter.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <optional>

namespace kv::sales {

// The values of one statement of the billing detail report as it is built:
// every value the user chose or typed becomes a parameter of its own.
class BillingSql {
public:
    // ":Pn", the value bound.
    QString valor(const QVariant& v);
    // "coluna in (:Ln_0, ...)", in pieces the engine accepts.
    QString lista(const QString& coluna, const QVariantList& valores);
    QVariantMap params;

private:
    int valores_ = 0;
    int listas_ = 0;
};

// How an optional registry member of a join block is joined: inner with its
// list's condition when the list has entries, else a left join or nothing.
enum class Juncao { InnerOuLeft, InnerOuNada };

// The member whose text the operation member's ON clause carries before its
// own list.
enum class TextoDaOperacao { CFOP, Vendedores };

// One statement's join block: its line source, the nature key (empty: no
// nature member) and how each member is joined.
struct VarianteBloco {
    QString notaDaLinha = QStringLiteral("a.nf_registro");
    QString produtoDaLinha = QStringLiteral("a.PR_REGISTRO");
    QString chaveNatureza;  // "nf.no_registro", "it.no_registro", "a.no_registro"
    bool naturezaNoWhere = false;  // the nature's conditions go to the WHERE clause
    Juncao empresa = Juncao::InnerOuLeft;
    Juncao vendedor = Juncao::InnerOuLeft;
    Juncao operacao = Juncao::InnerOuLeft;
    TextoDaOperacao textoOperacao = TextoDaOperacao::CFOP;
    Juncao produto = Juncao::InnerOuLeft;
    bool atividade = true;
    std::optional<bool> fornecedores;  // a fixed party table (the grouped detail's halves)
    bool grupoProduto = false;         // joins GRUPOPRODUTO as grupo
};

// The three grouping slots of the invoice-level statement (slot 5 of the
// form's arrays is never filled and slot 4 is never read).
struct SlotsAgrupamento {
    std::array<QString, 5> nome, campoCodigo, campoDescricao;
    int quantidade = 0;
};

// The conditions and join blocks the report's statements share, built
// from the filter form's state.
class BillingDetailConditions {
public:
    BillingDetailConditions(const BillingDetailFilter& f, QString empresaAtual, BillingSql& sql);

    // " and (alias.COLUMN in (...)) ", or empty when the frame's list is.
    QString FiltroEmpresas(const QString& alias);
    QString FiltroVendedores(const QString& alias);
    QString FiltroCFOP(const QString& alias);
    QString FiltroOperacoes(const QString& alias, QChar tipo);
    // "Clientes", "Fornecedores" (the party list) or "Produtos" (the product,
    // type and division lists one after the other).
    QString FiltroCadastro(const QString& alias, const QString& cadastro);
    // The direction on alias.no_codigo, then FiltroCFOP on the same alias.
    QString FiltroNatureza(const QString& alias);

    QString situacao() const;
    QString direcaoNatureza(const QString& alias) const;
    QString direcaoTipoEs(const QString& alias) const;  // " and (a.tipo_es = 'S') "
    QString tipoProduto() const;
    // The one state kept (UF ticked and a state chosen), bound; empty otherwise.
    QString estadoEscolhido() const;
    QString estadoClientes(const QString& alias);
    QString ufDaView();  // " AND A.CL_UF = :Pn"
    // "(CAST(coluna AS DATE) BETWEEN :Pi AND :Pf) "; empty when a date is missing.
    QString periodo(const QString& coluna);

    QString bloco(const VarianteBloco& v);

    bool fornecedores() const { return f_.clienteFornecedor == 1; }
    const BillingDetailFilter& filtro() const { return f_; }
    BillingSql& sql() { return sql_; }
    QDate dataInicial() const;
    QDate dataFinal() const;

    // The grouping slots: the ticked dimension, then the rest of the catalogue.
    static SlotsAgrupamento preencherSlots(const BillingDetailFilter& f);
    // The column after the last of a GROUP BY list: "1,2 ,5,6 " and 1 give "7".
    static QString ProximoGrupo(const QString& lista, int incremento);

private:
    QString condicao(const QString& alias, const QString& coluna, const QVariantList& valores);
    QVariantList chavesVendedores();
    QVariantList chavesGrupos();

    const BillingDetailFilter& f_;
    QString empresa_;
    BillingSql& sql_;
    std::optional<QVariantList> vendedores_, grupos_;
};

}  // namespace kv::sales
