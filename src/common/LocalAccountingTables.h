#pragma once

#include "platform/ParadoxTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

class TEmpresaDados;

// One table of the accounting module with its two handles on the same file:
// the main one, on which rows are written and whose cursor postings move, and
// the look-up one, which searches without moving the main cursor.
struct TabelaContabil {
    paradox::ParadoxTable principal;
    paradox::ParadoxTable pesquisa;

    void fechar();
    void apontar(const QString& pasta, const QString& nome);
    // Opens each handle that is not open, shared.
    void abrir();
    QString arquivo() const;  // the data file, found without regard to case
};

// The accounting module's local Paradox tables as the other modules see them:
// the chart of accounts, the account balances, the entries of a month, the
// cost centres, their balances, the monthly debit and credit totals per
// company and the cost-centre split lines of a month, with one use-counted
// opener each. Mode 1 opens (creating a missing file, restructuring an older
// layout on first use, rebuilding indexes whose count is off), mode 2 gives
// back one use and closes at the last, mode 3 rebuilds the indexes. Every
// opener shows its own message and gives false on a failure.
//
// Folders: the accounting folder is the data folder's "Contabil" (an existing
// folder of that name in any case serves), the year folder is the accounting
// folder's four-digit year of `Mes Ano`; the chart lives in the year folder
// when each fiscal year has its own chart.
class LocalAccountingTables {
public:
    static LocalAccountingTables& instance();

    // The accounting folder; a folder set here takes the data folder's place.
    QString folder() const;
    void setFolder(const QString& folder);
    QString pastaAno() const;
    QString pastaPlanoContas() const;

    static QString nomePlanoContas();
    static QString nomeSaldos(bool consolidado = false);
    static QString nomeLancamentos();
    static QString nomeCentroCusto();
    static QString nomeSaldosCentroCusto();
    static QString nomeDebitoCredito();
    static QString nomeRateioCentroCusto();
    // "MM" and "YYYY" of `Mes Ano`.
    static QString mesArquivo();
    static QString anoArquivo();

    static QList<paradox::FieldDef> camposPlanoContas();
    static QList<paradox::FieldDef> camposSaldos();
    static QList<paradox::FieldDef> camposLancamentos();
    static QList<paradox::FieldDef> camposCentroCusto();
    static QList<paradox::FieldDef> camposSaldosCentroCusto();
    static QList<paradox::FieldDef> camposDebitoCredito();
    static QList<paradox::FieldDef> camposRateioCentroCusto();
    static QStringList indicesPlanoContas();
    static QStringList indicesSaldos();
    static QStringList indicesLancamentos();
    static QStringList indicesCentroCusto();
    static QStringList indicesSaldosCentroCusto();
    static QStringList indicesDebitoCredito();
    static QStringList indicesRateioCentroCusto();

    bool AbrirArquivoPlanoContas(int modo);
    bool AbrirArquivoSaldos(int modo, bool verificarSaldos = true, bool consolidado = false);
    bool AbrirArquivoLancamentos(int modo);
    bool AbrirArquivoCentroCusto(int modo);
    bool AbrirArquivoSaldosCentroCusto(int modo, bool verificar = true);
    bool AbrirArquivoDebitoCredito(int modo);
    bool AbrirArquivoRateioCentroCusto(int modo);

    // Restructuring of files of an older layout, each keeping the rows; the
    // table is left as it was when a row cannot be copied (the row named).
    bool ConverterArquivoPlanoContas(const QStringList& camposNovos, const QString& tabela, const QString& pasta);
    bool ConverterArquivoSaldos(const QStringList& camposNovos, const QString& tabela, const QString& pasta);
    bool ConverterArquivoLancamentos(const QStringList& camposNovos, bool existeK2);
    bool ConverterArquivoCentroCusto();
    bool ConverterArquivoRateioCentroCusto();
    // Rebuilds the balances from the chart, keeping the values of the
    // accounts that the old balances had.
    void RecuperarSaldos();

    // Whether a table file's layout lacks one of the fields or holds one of
    // another type or size.
    static bool layoutAntigo(const QString& arquivo, const QList<paradox::FieldDef>& campos);

    TabelaContabil& plano() { return plano_; }
    TabelaContabil& saldos() { return saldos_; }
    TabelaContabil& lancamentos() { return lancamentos_; }
    TabelaContabil& custos() { return custos_; }
    TabelaContabil& saldosCusto() { return saldosCusto_; }
    TabelaContabil& debitoCredito() { return debitoCredito_; }
    TabelaContabil& rateio() { return rateio_; }

    paradox::ParadoxTable* TaPlano() { return &plano_.principal; }
    paradox::ParadoxTable* TaPlanoPesq() { return &plano_.pesquisa; }
    paradox::ParadoxTable* TaSaldo() { return &saldos_.principal; }
    paradox::ParadoxTable* TaSaldoPesq() { return &saldos_.pesquisa; }
    paradox::ParadoxTable* TaLanca() { return &lancamentos_.principal; }
    paradox::ParadoxTable* TaLancaPesq() { return &lancamentos_.pesquisa; }
    paradox::ParadoxTable* TaCusto() { return &custos_.principal; }
    paradox::ParadoxTable* TaCustoPesq() { return &custos_.pesquisa; }
    paradox::ParadoxTable* TaSldCc() { return &saldosCusto_.principal; }
    paradox::ParadoxTable* TaDebCr() { return &debitoCredito_.principal; }
    paradox::ParadoxTable* TaDebCrPesq() { return &debitoCredito_.pesquisa; }
    paradox::ParadoxTable* TaRateioCentroCusto() { return &rateio_.principal; }
    paradox::ParadoxTable* TaRateioCentroCustoPesq() { return &rateio_.pesquisa; }

    // The registries' names: look-ups on the chart's second handle, inserts
    // on its main one; the cost centres' look-up handle.
    paradox::ParadoxTable* planoContas() { return TaPlanoPesq(); }
    paradox::ParadoxTable* planoContasEdicao() { return TaPlano(); }
    paradox::ParadoxTable* centroCusto() { return TaCustoPesq(); }
    paradox::ParadoxTable* ida() { return &ida_; }

    // Use counts: a table is open while its count is above zero.
    int& UsoPlanoContas() { return usoPlano_; }
    int& UsoSaldos() { return usoSaldos_; }
    int& UsoLancamentos() { return usoLancamentos_; }
    int& UsoCentroCusto() { return usoCusto_; }
    int& UsoSaldosCentroCusto() { return usoSaldosCusto_; }
    int& UsoDebitoCredito() { return usoDebitoCredito_; }

    // Closes every table and sets every use count to zero (the end of a run,
    // a test's clean-up).
    void fecharTodas();

    // The chart's row of a reduced account (`Pl_Cta`, compared without regard
    // to case, on the look-up handle); false when there is none.
    bool LocalizarConta(const QString& conta);
    // The cost centre `Cc_Cus`; false when there is none.
    bool LocalizarCentroCusto(const QString& centro);

private:
    LocalAccountingTables();
    void criarPlanoContas(const QString& pasta, const QString& nome);
    void criarSaldos(const QString& pasta, const QString& nome);
    void criarLancamentos(const QString& pasta, const QString& nome);
    void acrescentarEmpresaDebitoCredito();
    void criarDebitoCredito(const QString& pasta, const QString& nome, const QString& descricao);

    QString folder_;
    TabelaContabil plano_;
    TabelaContabil saldos_;
    TabelaContabil lancamentos_;
    TabelaContabil custos_;
    TabelaContabil saldosCusto_;
    TabelaContabil debitoCredito_;
    TabelaContabil rateio_;
    paradox::ParadoxTable ida_;
    int usoPlano_ = 0;
    int usoSaldos_ = 0;
    int usoLancamentos_ = 0;
    int usoCusto_ = 0;
    int usoSaldosCusto_ = 0;
    int usoDebitoCredito_ = 0;
};

// The company whose accounting tables are posted and whose chart the
// next-account helper reads: its chart configuration above all.
TEmpresaDados& EmpresaDados();

}  // namespace kv
