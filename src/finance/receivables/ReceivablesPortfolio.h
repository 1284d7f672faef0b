#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace kv::finance::receivables {

// What the receivables portfolio's filter holds when it searches.
struct PortfolioFilter {
    enum Ordem {
        Data = 0,
        Documento,
        AvisoBancario,
        Valor,
        Cliente,
        Receitas,
        Lancamento,
        Tipo,
        ContaCorrente,
    };
    int ordem = Data;
    int colunaData = 1;  // 0 emission, 1 due date, 2 settlement date
    QDate inicio, fim;
    QString inicial, final_;  // the range edits
    Decimal valorInicial, valorFinal;
    bool contendo = false;  // Documento: the number contains the initial text
    // Empty: every company in empresasUsuario (none: no title), or any
    // company when todasEmpresas.
    QString empresa;
    QStringList empresasUsuario;
    bool todasEmpresas = false;
    QString centroCusto;  // DE_CODIGO; empty: any
    bool somenteAberto = false;
    bool utilizacaoSaldo = false;  // only titles paid with an advance balance
    QString codigoCliente;         // CFCODIGO for the Cliente order; empty: any client
    QString registroConta;         // CT_REGISTRO for the ContaCorrente order
    int receitaGrupoInicial = 0, receitaItemInicial = 0, receitaGrupoFinal = 0, receitaItemFinal = 0;
    int vendedor = 0;  // the user's seller key; 0: the user is no seller
};

struct PortfolioStatement {
    QString sql;
    QVariantMap valores;  // every value the user typed, bound
};

struct PortfolioTotals {
    int qtdeAberto = 0, qtdeBaixado = 0;
    Decimal valorAberto, valorBaixado;
    int qtdeTotal() const { return qtdeAberto + qtdeBaixado; }
    Decimal valorTotal() const { return valorAberto + valorBaixado; }
};

// The receivables portfolio's search: the list of titles a filter chooses,
// in the order it names, and the count and sum of its open and settled
// titles. Titles that paid with an advance balance appear only when the
// filter asks for them; the titles whose balance another title of the company
// used in the period are left out otherwise.
namespace ReceivablesPortfolio {

// Normalises the range of the Receitas and Lancamento orders as the search
// does and checks the filter: the refusal's text, or empty.
QString verificar(PortfolioFilter& filtro);

// The list: every column of VW_TITULOSCLIENTES, the title's first note line
// (OBSERVACAO), its account code (CONTA) and the names of the users who
// entered, settled and last changed it (USU_LCTO, USU_BAIXA, USU_ALTEROU).
PortfolioStatement lista(const PortfolioFilter& filtro);
// TOTAL, QTDE and TI_BAIXADO per settled flag, over the list's titles.
PortfolioStatement totais(const PortfolioFilter& filtro);
PortfolioTotals calcularTotais(const PortfolioFilter& filtro);

// The range edits' exits.
// "Zerar": the number before the suffix character zero-filled to six, the
// rest kept (77/2 -> 000077/2); a text that is no number gives 000000.
QString zerarDocumentoInicial(const QString& texto, const QString& sufixo);
QString zerarDocumentoFinal(const QString& texto);
// "NNN.NNN": the group (characters 1-3) and item (5-7); false when either
// is no number.
bool lerReceita(const QString& texto, int& grupo, int& item);
QString codigoTipo(const QString& texto);        // four digits, "0" when no number
QString codigoLancamento(const QString& texto);  // a whole number, "0" otherwise

// The seller key of a user who is a seller, else 0.
int vendedorDoUsuario(int usuario);
// CT_REGISTRO of an account code (empty when none has it).
QString registroConta(const QString& codigo);
// CFCODIGO of a reduced code in the client registry the company uses, "0"
// when none.
QString clientePorReduzido(const QString& reduzido, const QString& empresa);
// Whether a cost centre has that code.
bool centroCustoExiste(int codigo);
// The lines of one title (parameter :Titulo) with their revenue's
// accounting flag, as the details grid shows them.
QString linhasDoTitulo();

}  // namespace ReceivablesPortfolio

}  // namespace kv::finance::receivables
