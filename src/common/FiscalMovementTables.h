#pragma once

#include "common/FiscalBase.h"
#include "platform/ParadoxTable.h"

#include <QList>
#include <QString>

#include <memory>

namespace kv {

// The fiscal base's monthly tables of the working year's folder, each named
// prefix + company code + month ("CT000111" for company 0001 in November):
// the transport bills issued `CT` and received `TE` with the invoices
// annexed to each (`AC`, `AE`), the invoice entries `MA`, the incoming and
// outgoing invoices `ME`, `MS` with their items `IE`, `IS`, the service
// invoices `SS` and invoice-bills `SF`, and the year's revenue entries `LR`. Each is opened
// by the protocol of TabelaFiscal (mode 1 opens, mode 2 releases one use,
// mode 3 rebuilds the indexes); a busy or locked table shows "Não foi
// possível abrir a tabela [<descrição>], tente novamente.", another failure
// "Problemas na abertura do arquivo de <descrição>.", both false.
class FiscalMovementTables {
public:
    static FiscalMovementTables& instance();

    // An old issued-bills layout (without CTModalidade) is converted with
    // its rows and numbers, CTModalidade empty.
    bool AbrirArquivoConhecimento(int modo) { return conhecimentos_->Abrir(modo); }
    // An old received-bills layout is converted with its rows and numbers;
    // then each bill without its supplier's name gets the participant's of
    // that CNPJ (PreencherFornecedoresConhecimento).
    bool AbrirArquivoConhecimentoEntrada(int modo) { return conhecimentosEntrada_->Abrir(modo); }
    bool AbrirArquivoNotasConhecimento(int modo) { return notasConhecimento_->Abrir(modo); }
    bool AbrirArquivoNotasConhecimentoEntrada(int modo) { return notasConhecimentoEntrada_->Abrir(modo); }
    bool AbrirArquivoNotaFiscal(int modo) { return lancamentos_->Abrir(modo); }
    // The month's incoming and outgoing invoices (80 fields), each with its
    // own objects; an old layout is converted at the first mode 1, fields
    // the layout dropped left behind.
    bool AbrirArquivoNotasEntrada(int modo) { return notasEntrada_->Abrir(modo); }
    bool AbrirArquivoNotasSaida(int modo) { return notasSaida_->Abrir(modo); }
    // Their items (49 fields). The incoming items' first call converts an
    // old layout in any mode; a file with its key alone is not re-indexed.
    bool AbrirArquivoItensNotaEntrada(int modo) { return itensEntrada_->Abrir(modo); }
    bool AbrirArquivoItensNotaSaida(int modo) { return itensSaida_->Abrir(modo); }
    // The month's service invoices (46 fields).
    bool AbrirArquivoNotasServico(int modo) { return notasServico_->Abrir(modo); }
    // The month's service invoice-bills (47 fields): created with their key
    // and the index on SFnfi; one that lost an index gets it back at its
    // first call, its objects closed.
    bool AbrirArquivoNotasFaturaServico(int modo) { return notasFaturaServico_->Abrir(modo); }
    // The company's revenue entries of the working year ("LR" + company,
    // one row per month "01" to "12"). An old layout (without LRIpiQuin1 or
    // LRIpiQuin2), or a work copy "KR" + company left by a conversion cut
    // short, converts: each old month's values go to its month's row, the
    // months it lacks stay empty rows.
    // empresa and ano (a year folder under the fiscal folder) name another
    // company's or year's file; empty ones the current company and working
    // year. The same for the tax balances (with their month) and the CFOP
    // summaries.
    bool AbrirArquivoLancamentoReceita(int modo, const QString& empresa = {}, const QString& texto = {},
                                       const QString& ano = {});
    // The month's tax balances ("SI" + company + month); an old layout (one
    // of its eight later fields missing) converts at the first mode 1, its
    // holding copy "SK" + company + month staying beside it.
    bool AbrirArquivoSaldoImposto(int modo, const QString& empresa = {}, const QString& mes = {},
                                  const QString& ano = {});
    // The company's CFOP summaries of the working year ("RCFR", "RCFE",
    // "RCFS" + company), 13 fields each, converted at the first mode 1 (the
    // exits' at their first call, whatever the mode; the entries' holding
    // copy "RCKK" + company stays).
    bool AbrirArquivoResumoCFOP(int modo, const QString& empresa = {}, const QString& ano = {});
    bool AbrirArquivoResumoCFOPEntrada(int modo, const QString& empresa = {}, const QString& ano = {});
    bool AbrirArquivoResumoCFOPSaida(int modo, const QString& empresa = {}, const QString& ano = {});
    // The company's IPI apuration of the working year ("AIpi" + company, no
    // index): without Ipi_Quinzena, or with a work copy "KIpi" + company
    // left beside it, converted (the leftover moved aside dated).
    bool AbrirArquivoApuracaoIpi(int modo) { return apuracaoIpi_->Abrir(modo); }
    // The company's tax balances of the "10SI" series; failures answer
    // false without a message.
    bool AbrirArquivoSaldoImposto10(int modo) { return saldos10_->Abrir(modo); }
    // The year's closings of the current company ("F1", "F2", "F3" + company
    // + two-digit year), seeded with a row per month (F3 per ten days); each
    // mode 1 and 2 writes "Abriu arquivo"/"Fechou arquivo" + the file's name
    // into the program's log (its executable name to the first "." + "Log").
    // Another company's file open is let go first. An old F1 layout is
    // converted and given the month rows it lacks. empresa and ano (two
    // digits) name the file when given; the folder is the working year's and
    // the seed rows are the current company's.
    bool AbrirArquivoSaldosF1(int modo, const QString& empresa = {}, const QString& ano = {});
    bool AbrirArquivoSaldosF2(int modo, const QString& empresa = {}, const QString& ano = {});
    bool AbrirArquivoSaldosF3(int modo, const QString& empresa = {}, const QString& ano = {});
    // The creditor balances ("SC" + texto1 + texto2, in the caller's folder
    // under the fiscal folder), the name kept as the one last opened.
    bool AbrirArquivoSaldoCredor(int modo, const QString& texto1 = {}, const QString& texto2 = {},
                                 const QString& pasta = {});
    // The log file of the closings: the executable's name up to its first
    // "." followed by "Log".
    static QString ArquivoLogSaldos();

    // Fills TERazaoForn of the received bills that have a supplier CNPJ and
    // no name from the participants table. False when a table cannot be opened.
    bool PreencherFornecedoresConhecimento();

    TabelaFiscal& conhecimentos() { return *conhecimentos_; }
    TabelaFiscal& conhecimentosEntrada() { return *conhecimentosEntrada_; }
    TabelaFiscal& notasConhecimento() { return *notasConhecimento_; }
    TabelaFiscal& notasConhecimentoEntrada() { return *notasConhecimentoEntrada_; }
    TabelaFiscal& lancamentos() { return *lancamentos_; }
    TabelaFiscal& notasEntrada() { return *notasEntrada_; }
    TabelaFiscal& notasSaida() { return *notasSaida_; }
    TabelaFiscal& itensEntrada() { return *itensEntrada_; }
    TabelaFiscal& itensSaida() { return *itensSaida_; }
    TabelaFiscal& notasServico() { return *notasServico_; }
    TabelaFiscal& notasFaturaServico() { return *notasFaturaServico_; }
    TabelaFiscal& lancamentosReceita() { return *receitas_; }
    TabelaFiscal& saldosImposto() { return *saldos_; }
    TabelaFiscal& resumoCfop() { return *resumo_; }
    TabelaFiscal& resumoCfopEntrada() { return *resumoEntrada_; }
    TabelaFiscal& resumoCfopSaida() { return *resumoSaida_; }
    TabelaFiscal& apuracaoIpi() { return *apuracaoIpi_; }
    TabelaFiscal& saldosImposto10() { return *saldos10_; }
    TabelaFiscal& saldosF1() { return *saldosF1_; }
    TabelaFiscal& saldosF2() { return *saldosF2_; }
    TabelaFiscal& saldosF3() { return *saldosF3_; }
    TabelaFiscal& saldoCredor() { return *saldoCredor_; }
    static QList<paradox::FieldDef> estruturaSaldosF1();

    static QList<paradox::FieldDef> estruturaConhecimento();
    static QList<paradox::FieldDef> estruturaConhecimentoEntrada();
    static QList<paradox::FieldDef> estruturaNotaFiscal();
    static QList<paradox::FieldDef> estruturaNotas();
    // The items' layout with its prefix ("IE" or "IS").
    static QList<paradox::FieldDef> estruturaItens(const QString& prefixo);
    static QList<paradox::FieldDef> estruturaNotasServico();
    static QList<paradox::FieldDef> estruturaNotasFaturaServico();
    static QList<paradox::FieldDef> estruturaLancamentoReceita();
    static QList<paradox::FieldDef> estruturaSaldoImposto();
    static QList<paradox::FieldDef> estruturaResumoCfop();      // RCFR
    static QList<paradox::FieldDef> estruturaResumoEntradaSaida();  // RCFE, RCFS
    static QList<paradox::FieldDef> estruturaApuracaoIpi();

private:
    FiscalMovementTables();

    std::unique_ptr<TabelaFiscal> conhecimentos_;
    std::unique_ptr<TabelaFiscal> conhecimentosEntrada_;
    std::unique_ptr<TabelaFiscal> notasConhecimento_;
    std::unique_ptr<TabelaFiscal> notasConhecimentoEntrada_;
    std::unique_ptr<TabelaFiscal> lancamentos_;
    std::unique_ptr<TabelaFiscal> notasEntrada_;
    std::unique_ptr<TabelaFiscal> notasSaida_;
    std::unique_ptr<TabelaFiscal> itensEntrada_;
    std::unique_ptr<TabelaFiscal> itensSaida_;
    std::unique_ptr<TabelaFiscal> notasServico_;
    std::unique_ptr<TabelaFiscal> notasFaturaServico_;
    std::unique_ptr<TabelaFiscal> receitas_;
    std::unique_ptr<TabelaFiscal> saldos_;
    std::unique_ptr<TabelaFiscal> resumo_;
    std::unique_ptr<TabelaFiscal> resumoEntrada_;
    std::unique_ptr<TabelaFiscal> resumoSaida_;
    std::unique_ptr<TabelaFiscal> apuracaoIpi_;
    std::unique_ptr<TabelaFiscal> saldos10_;
    std::unique_ptr<TabelaFiscal> saldosF1_;
    std::unique_ptr<TabelaFiscal> saldosF2_;
    std::unique_ptr<TabelaFiscal> saldosF3_;
    std::unique_ptr<TabelaFiscal> saldoCredor_;
    // The name parts the callers of the company's yearly tables gave.
    struct PartesDoChamador {
        QString empresa;
        QString mes;
        QString ano;
    };
    PartesDoChamador partesSaldos_[3];  // F1, F2, F3
    PartesDoChamador partesSaldoImposto_;
    PartesDoChamador partesReceita_;
    PartesDoChamador partesResumo_[3];  // RCFR, RCFE, RCFS
    QString nomeSaldoCredor_ = QStringLiteral("SC");
    QString pastaSaldoCredor_;
    void chamadaSaldos(TabelaFiscal& t, int modo);
};

// The name of a monthly table: prefix + company code + working month.
QString NomeTabelaMensal(const QString& prefixo);

}  // namespace kv
