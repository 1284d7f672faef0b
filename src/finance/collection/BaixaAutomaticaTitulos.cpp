/*
 * Reads a bank's return file, settles the receivable titles it pays and keeps one result line per
 * record. Baixar checks the inputs, reads the file, finds its account and passes the records in
 * turn to Processar inside one unit of work, then sorts the lines. Processar searches the title
 * and, by the record's action, only reports it, posts a fee through lancarTarifa or settles it
 * through baixarTitulo. RETORNOCOBRANCA remembers handled fee and liquidation records, so a fee
 * without a title is not posted twice. ContaRetorno and the two caches belong to the run and are
 * reset by Baixar before any record.
 */
#include "finance/collection/BaixaAutomaticaTitulos.h"

#include "common/BankReturnTitleSearch.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/MonthClosingChecks.h"
#include "db/DataSet.h"
#include "db/ListaChaves.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "db/StatementCache.h"
#include "db/UnitOfWork.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/DadosRemessa.h"
#include "finance/collection/RetornoArquivo.h"
#include "platform/MessageService.h"
#include "users/LoggedUser.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <algorithm>

namespace kv::finance_collection {

namespace {

// Keeps at most 25 characters, trims them and pads with zeros to six: "123" becomes "000123",
// "1234567" stays whole. An empty text stays empty instead of becoming "000000", because
// NumeroDocumento takes empty as the sign to try the other number.
QString numeroCurto(const QString& texto)
{
    const QString t = texto.left(25).trimmed();
    return t.isEmpty() || t.size() >= 6 ? t : t.rightJustified(6, QLatin1Char('0'));
}

// An invalid date becomes a null that still carries the date-time type, so the procedure parameter
// is bound as a typed null; a valid one is sent as midnight of that day.
QVariant dataHoraOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime));
}

// The notice handed to the settlement: the title's own when it is the
// number the bank returned.
QString aviso(const QString& doTitulo, const QString& doBanco)
{
    const QString t = doTitulo.trimmed();
    // A title with no notice, or with "0", has nothing to compare, so the bank's number is taken.
    if (t.isEmpty() || t == QLatin1String("0"))
        return doBanco;
    // Both are compared as numbers first, so "00123" on the title matches "123" from the bank and
    // the title's own spelling is kept. When either is not a number that fits 64 bits, only equal
    // trimmed texts match; otherwise the bank's number is returned.
    bool a = false, b = false;
    const qint64 x = t.toLongLong(&a), y = doBanco.trimmed().toLongLong(&b);
    if ((a && b && x == y) || t == doBanco.trimmed())
        return t;
    return doBanco;
}

}  // namespace

// The same code may exist more than once in TIPOS; the order by makes the lowest TP_REGISTRO win
// each time. The code is compared as given, so the caller must pad it beforehand.
std::pair<int, QString> BaixaAutomaticaTitulos::TipoPorCodigo(const QString& codigo)
{
    db::DataSet q(QStringLiteral("select TP_REGISTRO, TP_DESCRICAO from TIPOS where TP_CODIGO = :Codigo "
                                 "order by TP_REGISTRO"));
    q.setParam(QStringLiteral("Codigo"), codigo);
    q.open();
    if (q.isEmpty())
        return {0, QString()};
    return {int(q.field(0).asInteger()), q.field(1).asString()};
}

// The record's own document number comes first; SeuNumero is used only when that one is blank
// after trimming.
QString BaixaAutomaticaTitulos::NumeroDocumento(const TituloRetorno& r)
{
    const QString n = numeroCurto(r.NumeroDocumento);
    return n.isEmpty() ? numeroCurto(r.SeuNumero) : n;
}

// Built from the document value and not from ValorPago: a document of 100 with a fine of 2,
// interest of 1 and a discount of 5 gives 98. Processar compares ValorPago separately before it
// settles.
Decimal BaixaAutomaticaTitulos::ValorBaixado(const TituloRetorno& r)
{
    return r.ValorDocumento + r.ValorMulta + r.ValorMoraJuros + r.ValorIOF - r.ValorDesconto;
}

// The text is looked up by code, and rejeitado follows from its first two characters, so a new
// entry must begin with its two-digit code. Code 2 gives "02..." and false, code 14 gives "14..."
// and true. A code absent from the table gives an empty text and false.
QString BaixaAutomaticaTitulos::TextoOcorrencia(int codigo, const QString& motivo, bool& rejeitado)
{
    static const QHash<int, QString> textos = {
        {2, QStringLiteral("02.Entrada Confirmada")},
        {3, QStringLiteral("03.Rejeitado / ")},
        {9, QStringLiteral("09.Baixado Automat. via Arquivo ")},
        {10, QStringLiteral("10.Baixado conforme instruções da Agência")},
        {11, QStringLiteral("11.Em Ser - Arquivo de Títulos pendentes ")},
        {12, QStringLiteral("12.Abatimento Concedido ")},
        {13, QStringLiteral("13.Abatimento Cancelado ")},
        {14, QStringLiteral("14.Vencimento Alterado ")},
        {15, QStringLiteral("15.Liquidação em Cartório ")},
        {16, QStringLiteral("16.Título Pago em Cheque – Vinculado")},
        {17, QStringLiteral("17.Liquidação após baixa ou Título não registrado ")},
        {18, QStringLiteral("18.Acerto de Depositária ")},
        {19, QStringLiteral("19.Confirmação Receb. Inst. de Protesto ")},
        {20, QStringLiteral("20.Confirmação Recebimento Instrução Sustação de Protesto")},
        {21, QStringLiteral("21.Acerto do Controle do Participante ")},
        {22, QStringLiteral("22.Título Com Pagamento Cancelado ")},
        {23, QStringLiteral("23.Entrada do Título em Cartório ")},
        {24, QStringLiteral("24.Entrada rejeitada por CEP Irregular ")},
        {27, QStringLiteral("27.Baixa Rejeitada ")},
        {28, QStringLiteral("28.Débito de tarifas/custas ")},
        {30, QStringLiteral("30.Alteração de Outros Dados Rejeitados ")},
        {32, QStringLiteral("32.Instrução Rejeitada ")},
        {33, QStringLiteral("33.Confirmação Pedido Alteração Outros Dados ")},
        {34, QStringLiteral("34.Retirado de Cartório e Manutenção Carteira ")},
        {35, QStringLiteral("35.Desagendamento do débito automático")},
        {68, QStringLiteral("68.Acerto dos dados do rateio de Crédito ")},
        {69, QStringLiteral("69.Cancelamento dos dados do rateio ")},
    };
    QString texto = textos.value(codigo);
    // Only the text of code 3 is completed with the bank's reason.
    if (codigo == 3)
        texto += motivo;
    static const QStringList aceitos = {QStringLiteral("02"), QStringLiteral("07"), QStringLiteral("08"),
                                        QStringLiteral("09"), QStringLiteral("10")};
    rejeitado = !texto.isEmpty() && !aceitos.contains(texto.left(2));
    return texto;
}

// Copies the record into the line first, so every early return below still leaves a complete row
// for the report. TI_Baixado and Rejeitado start as "N" and change only where an outcome calls for
// it. The order of the tests matters: fees are handled before the title search, as they need no
// title, and an already settled title is caught before any text or settlement.
LinhaRetorno BaixaAutomaticaTitulos::Processar(const TituloRetorno& r, int indice)
{
    LinhaRetorno l;
    l.Cecodemp = configuracaoEmpresa().CECODEMP;
    l.NumDoc = NumeroDocumento(r);
    l.DataBaixa = r.DataOcorrencia;
    l.ValorBaixa = r.ValorPago;
    l.NumEmpresaBanco = QStringLiteral("0") + r.Carteira + r.Agencia + r.Conta;
    l.Carteira = r.Carteira;
    l.ContaBancaria = r.Conta;
    l.DataCredito = r.DataOcorrencia;
    l.DataDocumento = r.DataDocumento;
    l.DataVencimento = r.DataVencimento;
    l.NossoNumero = r.NossoNumero;
    l.ValorAbatimento = r.ValorAbatimento;
    l.ValorDesconto = r.ValorDesconto;
    l.ValorDespesaCobranca = r.ValorDespesaCobranca;
    l.ValorDocumento = r.ValorDocumento;
    l.ValorIOF = r.ValorIOF;
    l.ValorMoraJuros = r.ValorMoraJuros;
    l.ValorOutrasDespesas = r.ValorOutrasDespesas;
    l.ValorOutrosCreditos = r.ValorOutrosCreditos;
    l.DataRecebimento = r.DataProcessamento;
    l.Agencia = r.Agencia;
    l.Ocorrencia = r.DescricaoOcorrencia;
    // Without a line number from the reader, the position in the list is used: index 0 gives 2,
    // index 1 gives 3. Baixar sorts by this number within an occurrence code.
    l.Linha = r.LinhaArquivo > 0 ? r.LinhaArquivo : indice + 2;
    // The first two characters of the description serve as the code, which is what the final sort
    // groups by.
    l.CodOcorrencia = r.DescricaoOcorrencia.left(2);
    l.Banco = r.Banco;
    if (r.Acao == AcaoOcorrencia::Desconhecida) {
        // A code the bank's table does not have: reported, nothing done.
        l.MSG = r.DescricaoOcorrencia.left(80);
        l.Rejeitado = QStringLiteral("S");
        return l;
    }
    try {
        // A fee record stands alone: title 0 makes lancarTarifa look for an earlier posting, and
        // the account can only be the one found from the file's header.
        if (r.Acao == AcaoOcorrencia::Tarifa) {
            lancarTarifa(r, ContaRetorno, 0, l);
            return l;
        }
        // The search gets all the identifying data of the record at once; an invalid due date goes
        // as an empty text. The criteria it hands back are logged only when no title is found, to
        // show what was tried.
        RetornoTitulo busca;
        busca.vencimento = r.DataVencimento.isValid() ? r.DataVencimento.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        busca.sacado = r.SacadoNome;
        busca.cnpjCpf = r.SacadoNumeroCPFCGC.trimmed();
        busca.aviso = r.NossoNumero.trimmed();
        busca.documento = r.SeuNumero.left(25).trimmed();
        busca.valor = r.ValorDocumento.toDouble();
        db::DataSet titulo;
        QString criterios;
        // Only the columns the settlement reads: a return has thousands of lines.
        static const QString colunas = QStringLiteral(
            "tit.TI_REGISTRO, tit.CECODEMP, tit.TI_BAIXADO, tit.TI_DTABAIXA, tit.TP_REGISTRO, tit.TI_VLRTITULO, "
            "tit.CT_REGISTRO, tit.TI_AVISO");
        if (!PesquisarTitulosReceber(configuracaoEmpresa().CECODEMP, busca, titulo, criterios, colunas)) {
            l.MSG = QStringLiteral("Título não localizado no sistema.");
            l.Rejeitado = QStringLiteral("S");
            if (!criterios.trimmed().isEmpty())
                Log << criterios;
            return l;
        }
        // When the search brings several rows, the first one is the title that gets settled.
        titulo.first();
        // Running the same file again ends here for titles settled before: the line reports the
        // earlier date, is not marked as rejected, and nothing is posted, neither settlement nor
        // fee.
        if (titulo.field(QStringLiteral("TI_BAIXADO")).asString().trimmed() == QLatin1String("S")) {
            const QDate baixa = titulo.field(QStringLiteral("TI_DTABAIXA")).asDate();
            l.MSG = baixa.isValid() ? QStringLiteral("Título já baixado em ") + baixa.toString(QStringLiteral("dd/MM/yyyy"))
                                    : QStringLiteral("Título já baixado sem data de baixa");
            return l;
        }
        // A code that is not numeric becomes 0, which under PeloCodigo takes the text branch below
        // and not the settlement.
        const int codigo = r.OcorrenciaOriginal.trimmed().toInt();
        // The action only records the event: the bank's description is shown and the title stays
        // as it is.
        if (r.Acao == AcaoOcorrencia::Registro) {
            l.MSG = r.DescricaoOcorrencia.left(80);
            l.Rejeitado = r.OcorrenciaRejeitada ? QStringLiteral("S") : QStringLiteral("N");
            return l;
        }
        // Under PeloCodigo just code 6 goes on to the settlement; the others end with their text
        // from TextoOcorrencia.
        if (r.Acao == AcaoOcorrencia::PeloCodigo && codigo != 6) {
            bool rejeitado = false;
            l.MSG = TextoOcorrencia(codigo, r.MotivoRejeicaoComando, rejeitado);
            l.Rejeitado = rejeitado ? QStringLiteral("S") : QStringLiteral("N");
            return l;
        }
        // The discount counts as paid, interest and fine do not enter. For a document of 100, 95
        // paid with a discount of 5 reaches 100 and settles; 90 paid with the same discount gives
        // 95 and is rejected.
        if (r.ValorDesconto + r.ValorPago >= r.ValorDocumento) {
            baixarTitulo(r, titulo, l);
            // baixarTitulo leaves TI_Baixado at "N" when the month is closed, so neither fee nor
            // processed record is written for a title that was not settled. A settlement by
            // PeloCodigo skips this block too and keeps the message baixarTitulo set.
            if (l.TI_Baixado == QLatin1String("S") && r.Acao == AcaoOcorrencia::Liquidacao) {
                const int ti = int(titulo.field(QStringLiteral("TI_REGISTRO")).asInteger());
                // The account of the file goes before the one stored on the title, so the fees of
                // a file land in the account it came for.
                const int conta = ContaRetorno > 0 ? ContaRetorno : int(titulo.field(QStringLiteral("CT_REGISTRO")).asInteger());
                // Exactly one of the two calls is made, because lancarTarifa writes the processed
                // record itself, linked to the movement; without a fee the record is written with
                // no movement.
                if (r.ValorDespesaCobranca.sign() > 0)
                    lancarTarifa(r, conta, ti, l);
                else
                    registrarProcessado(r, conta, ti, 0);
                l.MSG = r.OcorrenciaOriginal + QStringLiteral(".Baixado ") +
                        (r.ValorDespesaCobranca.sign() > 0 ? QStringLiteral("(tarifa lançada)") : QString());
            }
        } else {
            l.MSG = QStringLiteral("Valor pago diferente do valor do original do documento.");
            l.Rejeitado = QStringLiteral("S");
        }
    } catch (const std::exception& e) {
        // A plain box: the error's own text, no icon of a kind of its own.
        MessageService::information(caption, QString::fromUtf8(e.what()));
    }
    return l;
}

// Settles one title through SP_CLITITULOS_BAIXA. TI_Baixado turns to "S" only after the procedure
// has returned, so an exception or a closed month leaves the line as not settled, and Processar
// relies on that.
void BaixaAutomaticaTitulos::baixarTitulo(const TituloRetorno& r, const db::DataSet& t, LinhaRetorno& l)
{
    // The credit date is the payment date when the bank sent one, else the occurrence date. March
    // 2024 gives the key 202403; with no valid date the key is 0, the month check is skipped and
    // the procedure gets a null date.
    const QDate pagamento = r.DataCredito.isValid() ? r.DataCredito : r.DataOcorrencia;
    const int mes = pagamento.isValid() ? pagamento.year() * 100 + pagamento.month() : 0;
    // The closing check is asked once per month and run; Baixar empties the cache so that a month
    // closed or reopened between runs is noticed.
    if (mes && !mesesFechados_.contains(mes))
        mesesFechados_.insert(mes, MesFechadoFinanceiro(pagamento.month(), pagamento.year()));
    if (mes && mesesFechados_.value(mes)) {
        const QString texto = QStringLiteral("Não é possível efetuar está operação, mês já está fechado.");
        MessageService::warning(caption, texto);
        l.MSG = texto;
        return;
    }
    // The code sent as TIPO is that of the title's own type, with the form's code only for a title
    // that has none. TP_REGISTRO further down is always the type chosen for the run, so the two
    // parameters can refer to different types.
    QString tipo = TipoCodigo;
    const int tpTitulo = int(t.field(QStringLiteral("TP_REGISTRO")).asInteger());
    if (tpTitulo > 0) {
        auto lido = codigosTipo_.constFind(tpTitulo);
        if (lido == codigosTipo_.cend()) {
            db::DataSet q(QStringLiteral("select TP_CODIGO from TIPOS where TP_REGISTRO = :Tipo"));
            q.setParam(QStringLiteral("Tipo"), tpTitulo);
            q.open();
            // A type missing from TIPOS is cached as an empty code, so it is not queried again.
            // The iterator is taken anew from insert because the hash may have moved its entries.
            lido = codigosTipo_.insert(tpTitulo, q.isEmpty() ? QString() : q.field(0).asString());
        }
        tipo = *lido;
    }
    db::StoredProcedure sp(QStringLiteral("SP_CLITITULOS_BAIXA"));
    sp.setParam(QStringLiteral("EMPRESA"), t.field(QStringLiteral("CECODEMP")).asString());
    sp.setParam(QStringLiteral("TITULO"), int(t.field(QStringLiteral("TI_REGISTRO")).asInteger()));
    sp.setParam(QStringLiteral("DATAPAGAMENTO"), dataHoraOuNula(pagamento));
    sp.setParam(QStringLiteral("DATACOMPENSACAO"), dataHoraOuNula(QDate()));
    sp.setParam(QStringLiteral("VALORBAIXADO"), ValorBaixado(r));
    sp.setParam(QStringLiteral("VALORTITULO"), t.field(QStringLiteral("TI_VLRTITULO")).asDecimal());
    sp.setParam(QStringLiteral("VALORJUROS"), r.ValorMoraJuros);
    sp.setParam(QStringLiteral("VALORMULTA"), r.ValorMulta);
    sp.setParam(QStringLiteral("VALORCORRECAO"), r.ValorIOF);
    sp.setParam(QStringLiteral("VALORDESCONTO"), r.ValorDesconto);
    sp.setParam(QStringLiteral("CONTA"), int(t.field(QStringLiteral("CT_REGISTRO")).asInteger()));
    sp.setParam(QStringLiteral("TIPO"), tipo);
    sp.setParam(QStringLiteral("AVISO"), aviso(t.field(QStringLiteral("TI_AVISO")).asString(), r.NossoNumero));
    sp.setParam(QStringLiteral("TP_REGISTRO"), TipoRegistro);
    sp.setParam(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
    sp.setParam(QStringLiteral("HISTORICO"), QVariant(QMetaType(QMetaType::QString)));
    sp.execute();
    l.TI_Baixado = QStringLiteral("S");
    l.MSG = QStringLiteral("06.Baixado ");
}

// False means no record was processed. True means the loop was entered, even if it failed later,
// so the caller finds the outcome in Linhas.
bool BaixaAutomaticaTitulos::Baixar()
{
    // Results and caches of an earlier run go first, before the checks, so a refused run shows no
    // old lines and CampoErro names just the field of this refusal.
    Linhas.clear();
    Log.clear();
    mesesFechados_.clear();
    codigosTipo_.clear();
    DataArquivo = QDate();
    CampoErro.clear();
    if (Arquivo.trimmed().isEmpty()) {
        MessageService::warning(caption, QStringLiteral("Favor selecionar o arquivo de retorno."));
        CampoErro = QStringLiteral("edtArquivo");
        return false;
    }
    if (TipoRegistro < 1) {
        MessageService::warning(caption, QStringLiteral("Favor selecionar o tipo."));
        CampoErro = QStringLiteral("edtTipo");
        return false;
    }
    RetornoLido lido;
    try {
        RetornoArquivo::Ler(Arquivo.trimmed(), lido);
    } catch (const std::exception& e) {
        MessageService::error(caption, QStringLiteral("Erro ao ler o arquivo de retorno.\r") + QString::fromUtf8(e.what()));
    }
    DataArquivo = lido.DataArquivo;
    // Zero means no account from the file. A file that names its bank must match a registered
    // account or the run stops before touching a title. With the bank blank the run goes on:
    // liquidations use the account of each title, and a fee without a title gets no movement.
    ContaRetorno = 0;
    if (!lido.Banco.trimmed().isEmpty()) {
        ContaRetorno = ContaDoRetorno(lido);
        if (ContaRetorno == 0) {
            MessageService::warning(
                caption, QStringLiteral("O arquivo de retorno é do banco %1, agência %2, conta %3, que não é uma "
                                        "conta bancária cadastrada. Nenhum título foi baixado.")
                             .arg(lido.Banco, lido.Agencia, lido.Conta));
            CampoErro = QStringLiteral("edtArquivo");
            return false;
        }
    }
    if (lido.Titulos.isEmpty()) {
        MessageService::warning(caption, QStringLiteral("Este Arquivo não possui títulos para baixar."));
        return false;
    }
    try {
        db::UnitOfWork work;
        // The title search and the processed-record check are asked once a
        // record: prepared once in the run's transaction, they see its writes.
        db::PreparedReads leituras;
        const int total = int(lido.Titulos.size());
        for (int i = 0; i < total; ++i) {
            const TituloRetorno& r = lido.Titulos[i];
            // Progress is reported before the record is handled and in whole percent: with four
            // records it gives 0, 25, 50 and 75, so 100 is never sent.
            if (Progresso)
                Progresso(NumeroDocumento(r), i * 100 / total);
            Linhas << Processar(r, i);
        }
        // The settlements of the loop are kept only from here on. Processar handles the exceptions
        // of its own searches and postings, so one failing record does not end the loop; one from
        // Progresso or from this commit reaches the catch below.
        work.commit();
    } catch (const std::exception& e) {
        // Without the commit the settlements do not stand, so lines marked "S" go back to "N" and
        // lose their "Baixado" text. The other lines keep their messages for the report.
        for (LinhaRetorno& l : Linhas)
            if (l.TI_Baixado == QLatin1String("S")) {
                l.TI_Baixado = QStringLiteral("N");
                l.MSG.clear();
            }
        MessageService::error(caption, QStringLiteral("Erro durante o processamento do arquivo de retorno.\r") +
                                           QString::fromUtf8(e.what()));
    }
    // The codes are compared as text and the file's line decides among equal codes. The sort also
    // runs after a failure, as the lines gathered so far are still shown.
    std::stable_sort(Linhas.begin(), Linhas.end(), [](const LinhaRetorno& a, const LinhaRetorno& b) {
        return a.CodOcorrencia != b.CodOcorrencia ? a.CodOcorrencia < b.CodOcorrencia : a.Linha < b.Linha;
    });
    return true;
}

int BaixaAutomaticaTitulos::ContaDoRetorno(const RetornoLido& lido)
{
    // The list starts with the file's own bank, as familiaDoArquivo puts it first; the comparison
    // with bancos.first() below depends on that. It always has at least one entry, so the "in"
    // list is never empty.
    QList<int> bancos;
    for (const QString& b : BankModules::familiaDoArquivo(lido.Banco))
        bancos << b.toInt();
    db::DataSet q(
        QStringLiteral("select CT_REGISTRO, CT_AGENCIA, CT_CONTA, CT_CODEMPRESABANCO, BC_CODIGO from CONTAS "
                       "where BC_CODIGO in (") +
        db::MarcadoresLista(int(bancos.size())) + QStringLiteral(") order by CT_REGISTRO"));
    db::VincularLista(q, bancos);
    q.open();
    const QString agencia = DigitosDocumento(lido.Agencia), conta = DigitosDocumento(lido.Conta);
    int daFamilia = 0;
    for (q.first(); !q.eof(); q.next()) {
        if (DigitosDocumento(q.field(1).asString()) != agencia)
            continue;
        // Some files carry the beneficiary code in place of the account, so either column may
        // match; the agency has to match in both cases.
        if (DigitosDocumento(q.field(2).asString()) != conta &&
            DigitosDocumento(q.field(3).asString()) != conta)
            continue;
        // An account of the file's own bank ends the search at once, while one of a related bank
        // is only remembered. With key 4 at bank 353 and key 9 at bank 033 both matching a file of
        // 033, the answer is 9. Among equals the lowest key wins by the query's order.
        if (int(q.field(4).asInteger()) == bancos.first())
            return int(q.field(0).asInteger());
        if (daFamilia == 0)
            daFamilia = int(q.field(0).asInteger());
    }
    return daFamilia;
}

// A record counts as the same when account, bank, numbers, occurrence, date, value and fee all
// agree. The texts are cut to 3, 20, 25 and 2 characters exactly as registrarProcessado stores
// them; changing a length in one place only would make long numbers stop matching.
bool BaixaAutomaticaTitulos::jaProcessado(const TituloRetorno& r, int conta)
{
    db::DataSet q(QStringLiteral(
        "select first 1 RC_REGISTRO from RETORNOCOBRANCA where CT_REGISTRO = :Conta and RC_BANCO = :Banco "
        "and RC_NOSSONUMERO = :Numero and RC_DOCUMENTO = :Documento and RC_OCORRENCIA = :Ocorrencia "
        "and RC_DATAOCORRENCIA is not distinct from :Data and RC_VALOR = :Valor and RC_TARIFA = :Tarifa"));
    q.setParam(QStringLiteral("Conta"), conta);
    q.setParam(QStringLiteral("Banco"), r.Banco.left(3));
    q.setParam(QStringLiteral("Numero"), r.NossoNumero.left(20));
    q.setParam(QStringLiteral("Documento"), r.SeuNumero.left(25));
    q.setParam(QStringLiteral("Ocorrencia"), r.OcorrenciaOriginal.left(2));
    // A missing date is sent as null, and "is not distinct from" in the query lets null equal
    // null, which "=" would not.
    q.setParam(QStringLiteral("Data"), r.DataOcorrencia.isValid() ? QVariant(r.DataOcorrencia) : QVariant(QMetaType(QMetaType::QDate)));
    q.setParam(QStringLiteral("Valor"), QVariant::fromValue(r.ValorPago));
    q.setParam(QStringLiteral("Tarifa"), QVariant::fromValue(r.ValorDespesaCobranca));
    q.open();
    return !q.isEmpty();
}

// Stores the identity that jaProcessado looks for, plus the title and the bank movement it led to.
// The values are handed over by parameter name, so a new column needs its name in both the
// statement and the function below.
void BaixaAutomaticaTitulos::registrarProcessado(const TituloRetorno& r, int conta, int titulo, int movimento)
{
    db::UnitOfWork work;
    db::executeStatement(
        work.database(),
        QStringLiteral("insert into RETORNOCOBRANCA (RC_REGISTRO, CT_REGISTRO, RC_BANCO, RC_NOSSONUMERO, "
                       "RC_DOCUMENTO, RC_OCORRENCIA, RC_DATAOCORRENCIA, RC_VALOR, RC_TARIFA, TI_REGISTRO, "
                       "MB_REGISTRO, RC_DATAPROCESSO, US_REGISTRO) values (gen_id(GEN_RETORNOCOBRANCA, 1), :Conta, "
                       ":Banco, :Numero, :Documento, :Ocorrencia, :Data, :Valor, :Tarifa, :Titulo, :Movimento, "
                       "current_timestamp, :Usuario)"),
        [&](const QString& nome) -> std::optional<QVariant> {
            if (nome == QLatin1String("Conta"))
                return QVariant(conta);
            if (nome == QLatin1String("Banco"))
                return QVariant(r.Banco.left(3));
            if (nome == QLatin1String("Numero"))
                return QVariant(r.NossoNumero.left(20));
            if (nome == QLatin1String("Documento"))
                return QVariant(r.SeuNumero.left(25));
            if (nome == QLatin1String("Ocorrencia"))
                return QVariant(r.OcorrenciaOriginal.left(2));
            if (nome == QLatin1String("Data"))
                return r.DataOcorrencia.isValid() ? QVariant(r.DataOcorrencia) : QVariant(QMetaType(QMetaType::QDate));
            if (nome == QLatin1String("Valor"))
                return QVariant::fromValue(r.ValorPago);
            if (nome == QLatin1String("Tarifa"))
                return QVariant::fromValue(r.ValorDespesaCobranca);
            // Zero stands for no title or no movement and is stored as null instead of as a key
            // that does not exist.
            if (nome == QLatin1String("Titulo"))
                return titulo > 0 ? QVariant(titulo) : QVariant(QMetaType(QMetaType::Int));
            if (nome == QLatin1String("Movimento"))
                return movimento > 0 ? QVariant(movimento) : QVariant(QMetaType(QMetaType::Int));
            if (nome == QLatin1String("Usuario"))
                return QVariant(users::loggedUser().id());
            return std::nullopt;
        });
    work.commit();
}

bool BaixaAutomaticaTitulos::lancarTarifa(const TituloRetorno& r, int conta, int titulo, LinhaRetorno& l)
{
    // Only a fee without a title is checked here; for a liquidation, Processar has already stopped
    // at a title that was settled before.
    if (titulo == 0 && jaProcessado(r, conta)) {
        l.MSG = (r.DescricaoOcorrencia + QStringLiteral(" - já lançada em retorno anterior")).left(80);
        return false;
    }
    int movimento = 0;
    // With no positive fee or no account no movement is made, but the record is still registered
    // below, with a null movement.
    if (r.ValorDespesaCobranca.sign() > 0 && conta > 0) {
        // The file's own date is the last resort, for records with neither credit nor occurrence
        // date.
        const QDate dia = r.DataCredito.isValid() ? r.DataCredito
                                                  : (r.DataOcorrencia.isValid() ? r.DataOcorrencia : DataArquivo);
        const QString numero = r.NossoNumero.trimmed().isEmpty() ? r.SeuNumero.trimmed() : r.NossoNumero.trimmed();
        db::StoredProcedure sp(QStringLiteral("SP_BANCOMOV_MANUTENCAO"));
        sp.setParam(QStringLiteral("TIPO"), 1);
        sp.setParam(QStringLiteral("MB_REGISTRO"), 0);
        sp.setParam(QStringLiteral("CT_REGISTRO"), conta);
        sp.setParam(QStringLiteral("RE_REGISTRO"), 0);
        sp.setParam(QStringLiteral("DS_REGISTRO"), 0);
        sp.setParam(QStringLiteral("MB_TIPO"), QStringLiteral("C"));
        // The prefix takes 16 of the 40 characters; with a two-digit occurrence and a space, 21
        // remain for the number and the rest is cut.
        sp.setParam(QStringLiteral("MB_HISTORICO"),
                    (QStringLiteral("TARIFA COBRANCA ") + r.OcorrenciaOriginal + u' ' + numero).left(40));
        sp.setParam(QStringLiteral("MB_DOCUMENTO"), numero.left(12));
        sp.setParam(QStringLiteral("MB_DATAEFETIVA"), dataHoraOuNula(dia));
        sp.setParam(QStringLiteral("MB_DATALACTO"), dataHoraOuNula(dia));
        sp.setParam(QStringLiteral("MB_VALORBAIXA"), r.ValorDespesaCobranca);
        sp.setParam(QStringLiteral("MB_EFETIVADO"), QStringLiteral("S"));
        sp.setParam(QStringLiteral("TP_REGISTRO"), TipoRegistro);
        sp.setParam(QStringLiteral("MB_ORIGEM"), QStringLiteral("B"));
        const QVariantMap saida = sp.execute();
        // The key of the new movement links the processed record to it; an absent output value
        // reads as 0 and is stored as null.
        movimento = saida.value(QStringLiteral("RET_REGISTRO")).toInt();
    }
    registrarProcessado(r, conta, titulo, movimento);
    // For a fee that belongs to a title, the message is left to Processar, which writes it after
    // this call.
    if (titulo == 0)
        l.MSG = r.DescricaoOcorrencia.left(80);
    return true;
}

// Returns a copy in the sorted order of Linhas. Titles already settled and titles refused for a
// closed month are not marked "S", so the rejected-only list leaves them out.
QList<LinhaRetorno> BaixaAutomaticaTitulos::Filtradas(bool somenteRejeitados) const
{
    if (!somenteRejeitados)
        return Linhas;
    QList<LinhaRetorno> saida;
    for (const LinhaRetorno& l : Linhas)
        if (l.Rejeitado == QLatin1String("S"))
            saida << l;
    return saida;
}

}  // namespace kv::finance_collection
