/*
 * Produces one PDF for each title in a data set, boletos or invoices, and collects the paths in
 * arquivos, which also serves to skip titles already done. GerarBoletos empties that list and
 * GerarFaturas only adds to it, so when both run on one object the boletos must come first. File
 * names carry the title's key, and ChaveDoArquivo reads it back from the name. The filter has to
 * be applied with usarFiltro before the invoices are generated.
 */
#include "finance/collection/ArquivosCobrancaEmail.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/DataSetFields.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/collection/SelecaoCobrancaEmail.h"
#include "finance/collection/TfrmBoletoprint.h"
#include "finance/receivables/DuplicataLayout.h"
#include "platform/MessageService.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kv::finance_collection {

namespace {

using campos::s;

int chave(const db::DataSet& t)
{
    return int(t.field(QStringLiteral("TI_REGISTRO")).asInteger());
}

bool externo(const db::DataSet& t)
{
    return s(t, "CT_COBRANCAEXTERNA").trimmed() == QLatin1String("S");
}

// Without a log the message is dropped and the run continues.
void registrar(LogEmail* log, const db::DataSet& t, const QString& mensagem)
{
    if (log)
        log->append({s(t, "CECODEMP"), int(t.field(QStringLiteral("CFCODIGO")).asInteger()), s(t, "CL_RAZAO"),
                     mensagem});
}

}  // namespace

QString ArquivosCobrancaEmail::NomeArquivoBoleto(int tiRegistro)
{
    return StrZero(tiRegistro, 6) + QStringLiteral(".PDF");
}

QString ArquivosCobrancaEmail::NomeArquivoFatura(int tiRegistro)
{
    return QStringLiteral("F") + StrZero(tiRegistro, 6) + QStringLiteral(".PDF");
}

std::optional<ArquivosCobrancaEmail::ChaveArquivo> ArquivosCobrancaEmail::ChaveDoArquivo(const QString& nome)
{
    // At most nine digits are accepted, so the number always fits an int. A path ending in
    // f000123.pdf gives key 123 marked as an invoice; the folder and letter case do not matter,
    // and key 0 is refused.
    static const QRegularExpression forma(QStringLiteral("^(F?)([0-9]{1,9})\\.PDF$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = forma.match(QFileInfo(nome).fileName());
    if (!m.hasMatch())
        return std::nullopt;
    const int registro = m.captured(2).toInt();
    if (registro <= 0)
        return std::nullopt;
    return ChaveArquivo{registro, !m.captured(1).isEmpty()};
}

bool ArquivosCobrancaEmail::GerarBoletos(db::DataSet& boletos)
{
    arquivos.clear();
    boletos.first();
    if (boletos.isEmpty())
        return true;
    // An external account on the first row refuses the whole run with a message. On a later row it
    // only skips that title and leaves a log line.
    if (externo(boletos)) {
        MessageService::information(QStringLiteral("KvMarlo"),
                                    QStringLiteral("Esse método de geração de boleto não pode enviar email.\n"
                                                   "Entre em contato com o suporte."));
        return false;
    }
    // ValidarEnvioBoletos needs a log to write to, so a throwaway one stands in when the caller
    // gave none.
    LogEmail semLog;
    LogEmail& linhas = log ? *log : semLog;
    for (boletos.first(); !boletos.eof(); boletos.next()) {
        if (!ValidarEnvioBoletos(boletos, linhas))
            continue;
        const QString banco = StrZero(boletos.field(QStringLiteral("BC_CODIGO")).asInteger(), 3);
        if (externo(boletos)) {
            registrar(log, boletos,
                      QStringLiteral("Boleto ") + s(boletos, "TI_DUPLICATA").trimmed() +
                          QStringLiteral(": a conta usa o mecanismo externo de cobrança, que não envia email."));
            continue;
        }
        if (!BankModules::modulo(banco)) {
            registrar(log, boletos,
                      QStringLiteral("Boleto ") + s(boletos, "TI_DUPLICATA").trimmed() + QStringLiteral(": o banco ") +
                          banco + QStringLiteral(" não tem módulo de boletos."));
            continue;
        }
        // The name is joined directly to pasta, which must therefore already end with a separator.
        const QString arquivo = pasta + NomeArquivoBoleto(chave(boletos));
        if (arquivos.contains(arquivo))
            continue;  // the same title for another contact: the same file
        // A new issuer for each title, with the shared options copied and then bound to this row's
        // account, so nothing carries over from the previous title.
        EmissaoBoletos emissao;
        emissao.opcoes = opcoes;
        emissao.opcoes.TipoOperacao = 0;
        emissao.opcoes.ContaRegistro = int(boletos.field(QStringLiteral("CT_REGISTRO")).asInteger());
        emissao.opcoes.ContaTexto.clear();
        emissao.opcoes.ContaMostrada = s(boletos, "CT_CODIGO");
        if (emissao.opcoes.ContaMostrada.trimmed().isEmpty())
            emissao.opcoes.ContaMostrada = QString::number(emissao.opcoes.ContaRegistro);
        // The test reads the shared options: a Carteira given there applies to every title, and
        // only a blank one is replaced by the account's own.
        if (opcoes.Carteira.trimmed().isEmpty())
            emissao.opcoes.Carteira = s(boletos, "CT_CARTEIRA").trimmed();
        emissao.EmpresaTitulos = s(boletos, "CECODEMP");
        emissao.RegistroTitulo = chave(boletos);
        emissao.CarteiraAberta = true;  // the title's own account, never the form's
        QList<BoletoDados> paginas;
        // Pages are collected in memory instead of being shown, and the PDF is written only when
        // there is at least one.
        emissao.Saida = [&paginas](const BoletoDados& b) { paginas.append(b); };
        if (!emissao.GerarBoletos() || paginas.isEmpty())
            continue;
        TfrmBoletoprint::Documento(paginas).savePdf(arquivo);
        arquivos << arquivo;
    }
    boletos.first();
    // True means the run went through, not that every title got a file; skipped titles are missing
    // from arquivos.
    return true;
}

void ArquivosCobrancaEmail::usarFiltro(const FiltroCobrancaEmail& filtro)
{
    // The filter's initial date counts as the issue date only when the filter is by issue date;
    // otherwise an invalid date is passed to the layout.
    emissaoFaturas = filtro.data == FiltroCobrancaEmail::Data::Emissao ? filtro.inicial : QDate();
    comContrato = filtro.comContrato;
}

void ArquivosCobrancaEmail::GerarFaturas(db::DataSet& faturas)
{
    finance::receivables::DuplicataLayout fatura;
    fatura.carregarLogo();
    fatura.EmissaoFatura = emissaoFaturas;
    fatura.ComContrato = comContrato;
    // The print form's warning about a client without invoice or note.
    fatura.aviso = [](const QString& texto) { MessageService::warning(QStringLiteral("KvMarlo"), texto); };
    QString falha;
    // The layout reports errors through this callback, so the text is kept in falha and tested
    // after each document, before saving. The throw ends the run at that title; files saved
    // earlier stay on disk and in arquivos.
    fatura.erro = [&falha](const QString& texto) { falha = texto; };
    for (faturas.first(); !faturas.eof(); faturas.next()) {
        const QString arquivo = pasta + NomeArquivoFatura(chave(faturas));
        // The F prefix keeps an invoice from being taken for the boleto of the same title, so only
        // a repeated invoice row is skipped.
        if (arquivos.contains(arquivo))
            continue;
        const ui::ReportDocument documento = fatura.faturaDoTitulo(chave(faturas));
        // A file without its page would go to the client as if it were the invoice.
        if (!falha.isEmpty())
            throw std::runtime_error(falha.toStdString());
        documento.savePdf(arquivo);
        arquivos << arquivo;
    }
    faturas.first();
}

}  // namespace kv::finance_collection
