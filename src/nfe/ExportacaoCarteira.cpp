/*
 * Exports stored XML and printed DANFE files of outgoing invoices to a folder and builds the batch
 * e-mail that carries them. Both exports share one loop, which loads an invoice's return data,
 * skips it without a protocol and passes it to a writer given as a callable. Writers report
 * failure by throwing; the loop turns that into the result's error text, and the e-mail builder
 * turns the text back into an exception. The builder sets the module's print models and creates
 * the folder first, because the loop does neither.
 */
#include "nfe/ExportacaoCarteira.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "nfe/CarteiraNf.h"
#include "nfe/NfeEmail.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace kv::nfe {

namespace {

// The container's return part of one outgoing invoice; false when there is none.
bool lerRetorno(int registro, TKvNFe& nfe)
{
    // The binder ignores the parameter name because :R is the statement's sole parameter.
    QSqlQuery q = db::executeStatement(
        db::connection(db::kSecondConnection),
        QStringLiteral("select NFE_XMLASSINADO, NFE_ID, NFE_LOTE, NFE_PROTOCOLO from NOTASAIDA where NF_REGISTRO = :R"),
        [&](const QString&) { return std::optional<QVariant>(registro); });
    if (!db::nextRow(q))
        return false;
    nfe.Retorno.XML = q.value(0).toString();
    // Trimmed because the id becomes the file name; trailing blanks would land before the
    // extension.
    nfe.Retorno.NFeId = q.value(1).toString().trimmed();
    nfe.Retorno.Lote = q.value(2).toString();
    nfe.Retorno.Protocolo = q.value(3).toString();
    return true;
}

// Ends the folder with a slash so that a file name can be appended directly: "/tmp/nf" gives
// "/tmp/nf/", and a folder already ending in one is unchanged.
QString comBarra(const QString& pasta)
{
    QString p = QDir::fromNativeSeparators(pasta);
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

void gravarXml(const TKvNFe& nfe, const QString& arquivo)
{
    QFile f(arquivo);
    // Truncating replaces the file of an earlier export of the same invoice.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("não foi possível gravar " + arquivo + ": " + f.errorString()).toStdString());
    const QByteArray bytes = nfe.Retorno.XML.toUtf8();
    if (f.write(bytes) != bytes.size())
        throw std::runtime_error(("não foi possível gravar " + arquivo + ": " + f.errorString()).toStdString());
}

// Turns the module's false into an exception, so that the shared loop handles both writers alike;
// the text is the message left in the invoice's return part.
void gravarDanfe(TdmNfe& dm, TKvNFe& nfe, const QString& arquivo)
{
    if (!dm.ExportarDanfe(nfe, arquivo))
        throw std::runtime_error(nfe.Retorno.Mensagem.toStdString());
}

// The try encloses the whole loop, so the first failure ends the export while the result keeps
// what was written before it. With three keys whose second fails, gerados is 1 and the third is
// not attempted.
template <class Gravar>
ResultadoExportacao exportar(const QList<int>& registros, const QString& pasta, const QString& extensao,
                             Gravar gravar)
{
    ResultadoExportacao r;
    const QString destino = comBarra(pasta);
    try {
        for (int registro : registros) {
            TKvNFe nfe;
            if (!lerRetorno(registro, nfe) || nfe.Retorno.Protocolo.trimmed().isEmpty())
                continue;
            const QString arquivo = destino + nfe.Retorno.NFeId + extensao;
            gravar(nfe, arquivo);
            // Recorded only after the writer returned, which keeps gerados equal to the length of
            // arquivos.
            r.arquivos << arquivo;
            ++r.gerados;
        }
    } catch (const std::exception& e) {
        // The messages were built with toStdString, which gives UTF-8, so the accents survive the
        // way back.
        r.erro = QString::fromUtf8(e.what());
    }
    return r;
}

}  // namespace

ResultadoExportacao exportarXmlCarteira(const QList<int>& registros, const QString& pasta)
{
    return exportar(registros, pasta, QStringLiteral("-nfe.xml"), gravarXml);
}

ResultadoExportacao exportarDanfeCarteira(TdmNfe& dm, const QList<int>& registros, const QString& pasta)
{
    return exportar(registros, pasta, QStringLiteral(".pdf"),
                    [&dm](TKvNFe& nfe, const QString& arquivo) { gravarDanfe(dm, nfe, arquivo); });
}

QString mensagemExportacao(int gerados, const QString& tipo)
{
    return QStringLiteral("Foram gerado[s] ") + QString::number(gerados) + QLatin1Char(' ') + tipo +
           QStringLiteral("[s] na pasta selecionada.");
}

QStringList corpoEmailCarteira(const QString& razaoEmitente, const FiltroEmailCarteira& f)
{
    const QString hifens(64, u'-');
    QStringList c;
    c << QString() << QStringLiteral("-------------------[ NOTA FISCAL ELETRÔNICA ]-------------------")
      << QStringLiteral("EMITENTE.....: ") + razaoEmitente
      << QStringLiteral("FILTRO.......: NF emitidas no período de ") + f.dataInicial + QStringLiteral(" à ") +
             f.dataFinal;
    const QString nome = f.nomeParceiro.trimmed().isEmpty() ? QStringLiteral("Todos!!!") : f.nomeParceiro;
    // The party takes one line whatever the filter, blank for every party; the CFOP line below is
    // the one that may be absent.
    if (f.parceiro == FiltroCarteiraNf::Clientes)
        c << QStringLiteral("CLIENTE......: ") + nome;
    else if (f.parceiro == FiltroCarteiraNf::Fornecedores)
        c << QStringLiteral("FORNECEDOR...: ") + nome;
    else
        c << QString();
    if (!f.cfop.trimmed().isEmpty())
        c << QStringLiteral("CFOP.........: ") + f.cfop + QStringLiteral(" - ") + f.descricaoCfop;
    c << QString() << QString() << QString();
    c << hifens << QStringLiteral("Segue o(s) arquivo(s) em anexo...") << hifens;
    c << QStringLiteral("Para verificar a autorização da SEFAZ referente à nota acima mencionada, acesse o sítio")
      << enderecoPortalNfe() << QString();
    c << QStringLiteral("Obs.: Este e-mail foi enviado automaticamente pelo sistema de Nota Fiscal Eletrônica "
                        "(NF-e) da Korvane Informática - KV-GATE")
      << enderecoFabricante() << QString();
    return c;
}

// Throws when either export stops with an error; the XML export is checked before any DANFE is
// drawn.
EmailCarteira montarEmailCarteira(TdmNfe& dm, const QString& empresa, const QList<int>& marcados,
                                  const FiltroEmailCarteira& f, const QString& pasta)
{
    EmailCarteira m;
    QSqlQuery q = db::executeStatement(
        db::connection(), QStringLiteral("select EM_RAZAO, EM_EMAIL_CCO from EMPRESAS where CECODEMP = :E"),
        [&](const QString&) { return std::optional<QVariant>(empresa); });
    QString razao;
    // Without a company row the sender name and blind copy stay empty and the e-mail is still
    // built.
    if (db::nextRow(q)) {
        razao = q.value(0).toString();
        m.cco = q.value(1).toString().trimmed();
    }
    const QStringList modelos = modelosDanfeEmpresa(empresa);
    // value() gives an empty text past the end of the list, so a missing model leaves the module's
    // own. A model set here stays on dm after the call.
    if (!modelos.value(0).isEmpty())
        dm.ModeloRetrato = modelos.value(0);
    if (!modelos.value(1).isEmpty())
        dm.ModeloPaisagem = modelos.value(1);
    m.assunto = QStringLiteral("Envio de Nota Fiscal Eletrônica por Lote");
    m.corpo = corpoEmailCarteira(razao, f);
    // Opening a file for writing does not create its folder, so this has to come before the
    // exports.
    QDir().mkpath(pasta);
    const ResultadoExportacao xml = exportarXmlCarteira(marcados, pasta);
    if (!xml.erro.isEmpty())
        throw std::runtime_error(xml.erro.toStdString());
    const ResultadoExportacao pdf = exportarDanfeCarteira(dm, marcados, pasta);
    if (!pdf.erro.isEmpty())
        throw std::runtime_error(pdf.erro.toStdString());
    m.anexosXml = xml.arquivos;
    m.anexosPdf = pdf.arquivos;
    return m;
}

}  // namespace kv::nfe
