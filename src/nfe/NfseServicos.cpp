/*
 * Builds the ABRASF messages for a lot of RPS and for an NFS-e cancellation, sends them to a
 * municipality's web service, and draws the printed DANFSe. The two XML builders return plain text
 * that the caller hands to enviarLote or cancelar. Both of these go through chamar, which looks up
 * the address in the settings file, makes the SOAP call and reduces the answer to a RespostaNfse.
 * The DANFSe drawing is separate from the network side and works from the RPS fields alone.
 * Configuration is fixed at construction and no answer is kept between calls.
 */
#include "nfe/NfseServicos.h"

#include "nfe/NfeExceptions.h"
#include "nfe/NfeSoapClient.h"

#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamWriter>

namespace kv::nfe {

namespace {

const QString kNsAbrasf = QStringLiteral("http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd");

// Drops a leading XML declaration and the outer blanks, so that a complete document can be
// embedded in another one. XML allows the declaration only at the very start of a document, so one
// left inside ListaRps would make the lot malformed.
QString semDeclaracao(QString xml)
{
    if (xml.startsWith(QLatin1String("<?xml")))
        xml = xml.mid(xml.indexOf(QLatin1String("?>")) + 2);
    return xml.trimmed();
}

QString valorBr(const Decimal& v)
{
    return v.rounded(2).toString(2).replace(u'.', u',');
}

}  // namespace

// Joins the RPS documents as text and wraps them in the lot envelope. QuantidadeRps is taken from
// the vector's size, so it agrees with the number of RPS appended to ListaRps; an empty vector
// gives 0 and an empty list.
QString xmlLoteRps(const QString& numeroLote, const QString& cnpj, const QString& inscricaoMunicipal,
                   const std::vector<RpsNfse>& rps)
{
    QString lista;
    for (const RpsNfse& r : rps)
        lista += semDeclaracao(xmlRps(r));
    QString cabeca;
    // The writer escapes the header values and, with no start-document call, emits bare sibling
    // elements that can be spliced straight into LoteRps.
    QXmlStreamWriter w(&cabeca);
    w.writeTextElement(QStringLiteral("NumeroLote"), numeroLote.trimmed());
    w.writeTextElement(QStringLiteral("Cnpj"), cnpj.trimmed());
    w.writeTextElement(QStringLiteral("InscricaoMunicipal"), inscricaoMunicipal.trimmed());
    w.writeTextElement(QStringLiteral("QuantidadeRps"), QString::number(rps.size()));
    // The four values go in through one multi-argument arg call, which replaces the markers in a
    // single pass. With chained calls, a "%1" or "%2" inside an RPS description would be taken for
    // a marker. Lot 15 gets the Id "lote15".
    return QStringLiteral("<EnviarLoteRpsEnvio xmlns=\"%1\"><LoteRps Id=\"lote%2\">%3<ListaRps>%4</ListaRps>"
                          "</LoteRps></EnviarLoteRpsEnvio>")
        .arg(kNsAbrasf, numeroLote.trimmed(), cabeca, lista);
}

// Builds the request in two steps: the writer produces the escaped inner elements, then the
// envelope is put around them. CodigoCancelamento has to come after IdentificacaoNfse is closed,
// as its sibling. NFS-e 123 gives the Id "cancel123".
QString xmlCancelamentoNfse(const QString& numeroNfse, const QString& cnpj, const QString& inscricaoMunicipal,
                            const QString& codigoMunicipio, const QString& codigoCancelamento)
{
    QString corpo;
    QXmlStreamWriter w(&corpo);
    w.writeStartElement(QStringLiteral("IdentificacaoNfse"));
    w.writeTextElement(QStringLiteral("Numero"), numeroNfse.trimmed());
    w.writeTextElement(QStringLiteral("Cnpj"), cnpj.trimmed());
    w.writeTextElement(QStringLiteral("InscricaoMunicipal"), inscricaoMunicipal.trimmed());
    w.writeTextElement(QStringLiteral("CodigoMunicipio"), codigoMunicipio.trimmed());
    w.writeEndElement();
    w.writeTextElement(QStringLiteral("CodigoCancelamento"), codigoCancelamento.trimmed());
    return QStringLiteral("<CancelarNfseEnvio xmlns=\"%1\"><Pedido><InfPedidoCancelamento Id=\"cancel%2\">%3"
                          "</InfPedidoCancelamento></Pedido></CancelarNfseEnvio>")
        .arg(kNsAbrasf, numeroNfse.trimmed(), corpo);
}

NfseServicos::NfseServicos(QString servidores, QString codigoMunicipio, registries::ChaveCertificado chave,
                           QString caBundle)
    : servidores_(std::move(servidores)), municipio_(std::move(codigoMunicipio)), chave_(std::move(chave)),
      caBundle_(std::move(caBundle))
{
}

// Reads the key "municipality/service" from the INI file, where the part before the slash is the
// section. The file is opened again on each call, so no address is cached in the object.
QString NfseServicos::url(const QString& servico) const
{
    QSettings lista(servidores_, QSettings::IniFormat);
    const QString u = lista.value(municipio_.trimmed() + QLatin1Char('/') + servico).toString().trimmed();
    // A missing file, section or key and a blank value all arrive here as an empty string, and the
    // exception stops the call before anything is sent. The message names the settings file so the
    // user knows where to add the address.
    if (u.isEmpty())
        throw NfeError(QStringLiteral("Município %1 sem endereço do serviço %2 em %3.")
                           .arg(municipio_, servico, servidores_));
    return u;
}

// The common path of both operations: sends the message and picks the result out of the returned
// XML by element name. Exceptions from url or from the transport aren't caught here, so a
// RespostaNfse means that some answer came back.
RespostaNfse NfseServicos::chamar(const QString& servico, const QString& operacao, const QString& mensagem)
{
    NfeSoapClient cliente(chave_, caBundle_);
    RespostaNfse r;
    r.xml = cliente.chamar({url(servico), servico, operacao, mensagem});
    r.protocolo = NfeSoapClient::conteudoElemento(r.xml, QStringLiteral("Protocolo")).trimmed();
    r.dataHora = NfeSoapClient::conteudoElemento(r.xml, QStringLiteral("DataHora")).trimmed();
    // The lazy match ends at the first closing tag, so two messages give two blocks instead of one
    // long one. The dot option lets a block span several lines.
    const QRegularExpression msg(QStringLiteral("<MensagemRetorno>(.*?)</MensagemRetorno>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    for (auto m = msg.globalMatch(r.xml); m.hasNext();) {
        const QString bloco = m.next().captured(1);
        // Code and text are read from within the one block, which keeps a code with its own text,
        // as in "E4 - text".
        r.mensagens << NfeSoapClient::conteudoElemento(bloco, QStringLiteral("Codigo")).trimmed() +
                           QStringLiteral(" - ") +
                           NfeSoapClient::conteudoElemento(bloco, QStringLiteral("Mensagem")).trimmed();
    }
    // Acceptance needs both an answer without messages and a sign of success: a protocol for a
    // lot, or a date and time for a cancellation. An answer with none of these is therefore not
    // accepted, even though it reports no error; its raw text stays in xml.
    r.aceita = r.mensagens.isEmpty() && (!r.protocolo.isEmpty() || !r.dataHora.isEmpty());
    return r;
}

// The first name is also the key looked up in the settings file, so changing it means changing the
// INI entries too.
RespostaNfse NfseServicos::enviarLote(const QString& lote)
{
    return chamar(QStringLiteral("RecepcionarLoteRps"), QStringLiteral("RecepcionarLoteRps"), lote);
}

RespostaNfse NfseServicos::cancelar(const QString& pedido)
{
    return chamar(QStringLiteral("CancelarNfse"), QStringLiteral("CancelarNfse"), pedido);
}

// Draws from top to bottom with a running y that each part advances, so the order of the calls is
// the order on the page. An empty NFS-e number prints as "-", which lets an RPS be printed before
// the municipality has numbered it.
ui::ReportDocument desenharDanfse(const RpsNfse& r, const QString& razaoPrestador, const QString& numeroNfse)
{
    ui::ReportDocument d;
    d.title = QStringLiteral("DANFSe");
    d.newPage();
    const QString f = QStringLiteral("Arial");
    const double x = 150, largura = 2180;
    double y = 200;
    d.text({x, y}, QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL DE SERVIÇOS ELETRÔNICA"), f, 12, true);
    d.line({x, y + 20}, {x + largura, y + 20});
    y += 90;
    d.text({x, y}, QStringLiteral("NFS-e: ") + (numeroNfse.isEmpty() ? QStringLiteral("-") : numeroNfse) +
                       QStringLiteral("   RPS: ") + r.Numero + QStringLiteral(" Série ") + r.Serie +
                       QStringLiteral("   Emissão: ") + r.DataEmissao.toString(QStringLiteral("dd/MM/yyyy")),
           f, 10);
    y += 90;
    // Holds d and y by reference, so every call continues where the last one ended. A block takes
    // 50 for its title, 45 per line and 30 of space below: the provider block, with two lines,
    // starts at 380 and leaves y at 550.
    auto bloco = [&](const QString& titulo, const QStringList& linhas) {
        d.text({x, y}, titulo, f, 10, true);
        y += 50;
        for (const QString& l : linhas) {
            d.text({x + 30, y}, l, f, 9);
            y += 45;
        }
        y += 30;
    };
    bloco(QStringLiteral("PRESTADOR DE SERVIÇOS"),
          {razaoPrestador, QStringLiteral("CNPJ: ") + r.PrestadorCnpj + QStringLiteral("   Inscrição Municipal: ") +
                               r.PrestadorInscricaoMunicipal});
    bloco(QStringLiteral("TOMADOR DE SERVIÇOS"),
          {r.TomadorRazaoSocial, QStringLiteral("CPF/CNPJ: ") + r.TomadorCpfCnpj,
           r.TomadorEndereco + QStringLiteral(", ") + r.TomadorNumero + QStringLiteral(" ") + r.TomadorComplemento +
               QStringLiteral(" - ") + r.TomadorBairro + QStringLiteral(" - ") + r.TomadorUF +
               QStringLiteral(" - CEP ") + r.TomadorCEP});
    // One printed line per service item, in the order of the RPS; without items the block shows
    // just its title.
    QStringList servicos;
    for (const ItemServicoRps& i : r.itens)
        servicos << i.Descricao + QStringLiteral("   Qtde ") + i.Quantidade.rounded(2).toString(2).replace(u'.', u',') +
                        QStringLiteral("   Unit. ") + valorBr(i.ValorUnitario) + QStringLiteral("   Total ") +
                        valorBr(i.ValorTotal);
    bloco(QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS"), servicos);
    // The amounts are printed as they stand in the RPS; nothing is added up or recalculated here,
    // so the page agrees with the data sent.
    bloco(QStringLiteral("VALORES"),
          {QStringLiteral("Valor dos serviços: ") + valorBr(r.ValorServicos) +
               QStringLiteral("   Deduções: ") + valorBr(r.ValorDeducoes) +
               QStringLiteral("   Base de cálculo: ") + valorBr(r.BaseCalculo),
           QStringLiteral("Alíquota: ") + valorBr(r.Aliquota) + QStringLiteral("%   ISS: ") +
               valorBr(r.ValorIss) + QStringLiteral("   ISS retido: ") + valorBr(r.ValorIssRetido),
           QStringLiteral("PIS: ") + valorBr(r.ValorPis) + QStringLiteral("   COFINS: ") +
               valorBr(r.ValorCofins) + QStringLiteral("   INSS: ") + valorBr(r.ValorInss) +
               QStringLiteral("   IR: ") + valorBr(r.ValorIr) + QStringLiteral("   CSLL: ") +
               valorBr(r.ValorCsll),
           QStringLiteral("Valor líquido: ") + valorBr(r.ValorLiquidoNfse)});
    return d;
}

}  // namespace kv::nfe
