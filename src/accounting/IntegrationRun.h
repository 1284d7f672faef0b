#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The pieces of an accounting integration run that the form and the posting
// routines share: the choices' checks, the account columns of the
// integration type, the source selections with their bound values and the
// text file the text layouts end in.
namespace kv::accounting {

// Output modes of a run.
enum ModoSaida { OnLine = 0, TextoLayout1 = 1, TextoLayout2 = 2, TextoLayout3 = 3, PlanilhaContabil = 4 };

// The columns the posting routines take accounts from: the reduced codes for
// the integration type "C", the full codes for any other.
struct ColunasConta {
    QString debitoReceita, creditoReceita, debitoDespesa, creditoDespesa, cliente, fornecedor, banco;
};
ColunasConta ColunasContaDoTipo(const QString& tipoIntegracao);

// A check of the choices that failed: its message and the control that gets
// the focus ("MaEdDataInicial", "MaEdDataFinal", "MaEmpresa", "MaskEdit1").
struct FalhaEscolha {
    QString mensagem;
    QString foco;
};
// The checks before a run, in their order; none when every one passes.
// The order of the two dates is not checked.
std::optional<FalhaEscolha> VerificarEscolhas(const QString& dataInicial, const QString& dataFinal,
                                              const QStringList& empresas, const QString& nomeDestino,
                                              int modoSaida);
// A typed dd/mm/yyyy date; invalid for anything else.
QDate DataDigitada(const QString& texto);

// A source selection: the statement and the values bound to it. A
// selection of titles gives beside it the title columns it is ordered by,
// the key last, and a statement of the keys and those columns of at least
// the titles it lists (its conditions on the titles' own columns, none of
// its joins), unordered, on the same values: so that a statement of the
// titles' lines can follow the titles row for row (see LinhasEmSequencia).
struct SelecaoFonte {
    QString sql;
    QVariantMap parametros;
    QStringList ordem;
    QString chaves;
    // Every title it selects is settled, as its conditions require: the
    // rows leave the settled flag (TI_BAIXADO) out.
    bool soBaixados = false;
};
// The origin companies, each once, in the order given.
QStringList EmpresasDistintas(const QStringList& empresas);
// The company whose register of suppliers and of clients each company uses
// (EMPRESAS.EM_FORNECEDORCOD and EM_CLIENTECOD, the company itself when
// blank), read once for a run: a title selection given them binds each
// origin company's register, where the join would look it up at every row.
struct RegistrosDasPartes {
    QHash<QString, QString> fornecedores, clientes;
};
// The settled payables and receivables of the period for the origin
// companies, in the worksheet's order or the text and On-Line order. Without
// `colunasDoModelo` the rows leave out the columns only a history template
// reads (the issue and due dates, the observations and the bearer): see
// ColunasDoModeloDoTitulo. With `contas` (the run's type) the party's and
// the bank account's full-account columns are read only when the type reads
// them; the reduced ones always (the receivables' checks read them).
SelecaoFonte SelecaoBaixasPagar(const QStringList& empresas, const QDate& inicial, const QDate& final_,
                                bool planilha, bool colunasDoModelo = true,
                                const ColunasConta* contas = nullptr,
                                const RegistrosDasPartes* partes = nullptr);
SelecaoFonte SelecaoBaixasReceber(const QStringList& empresas, const QDate& inicial, const QDate& final_,
                                  bool planilha, bool colunasDoModelo = true,
                                  const ColunasConta* contas = nullptr,
                                  const RegistrosDasPartes* partes = nullptr);
// The payable titles issued in the period for the origin companies, settled
// or not: by settlement date on the worksheet, else by cheque and issue date.
SelecaoFonte SelecaoProvisaoPagar(const QStringList& empresas, const QDate& inicial, const QDate& final_,
                                  bool planilha, bool colunasDoModelo = true,
                                  const ColunasConta* contas = nullptr,
                                  const RegistrosDasPartes* partes = nullptr);
SelecaoFonte SelecaoProvisaoReceber(const QStringList& empresas, const QDate& inicial, const QDate& final_,
                                    bool planilha, bool colunasDoModelo = true,
                                    const ColunasConta* contas = nullptr,
                                    const RegistrosDasPartes* partes = nullptr);
// The columns of one title that only a history template reads, for a title
// read without them whose values turn out to bring a tag of their own.
SelecaoFonte ColunasDoModeloDoTitulo(bool pagar, const QVariant& registro);
// The expense and revenue code rows the posting routines read, by key.
SelecaoFonte SelecaoCodigoDespesa(int dsRegistro);
SelecaoFonte SelecaoCodigoReceita(int reRegistro);

// The line the log gets when a run found nothing to integrate.
QString LinhaSemMovimento(const QString& dataInicial, const QString& dataFinal);

// Saves the text records as the run's file: Windows-1252, each record ended
// by CR LF, written beside the file and put in its place only when complete,
// so a failed save leaves an earlier file as it was. False, with the
// system's error in `erro`, when it could not.
bool GravarArquivoIntegracao(const QString& caminho, const QStringList& registros, QString* erro = nullptr);

}  // namespace kv::accounting
