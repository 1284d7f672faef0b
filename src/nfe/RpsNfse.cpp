/*
 * Turns a stored service invoice into an RPS, and the RPS into ABRASF XML. montarRps reads the
 * invoice row and its items, asks aliquotasIss for the rates of each item's product and works out
 * the amounts, while xmlRps only formats what the struct already holds. Blank or null numbers
 * count as zero all along, so empty tax columns still give a complete set of amounts. The rate
 * lookup is the one database access here and runs once per item.
 */
#include "nfe/RpsNfse.h"

#include "db/Connection.h"
#include "db/Statement.h"

#include <QXmlStreamWriter>

namespace kv::nfe {

namespace {

// Null, blank and non-numeric values all give zero. The rounding to four places removes the binary
// noise a double may carry into the sums.
Decimal decimalRps(const QVariant& v)
{
    if (v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty())
        return Decimal();
    return Decimal::fromDouble(v.toDouble()).rounded(4);
}

// A document stored with 15 characters loses its first.
QString documento(const QString& texto)
{
    // Trimming comes first, so padding blanks do not count towards the 15; texts of 11 or 14
    // characters pass unchanged.
    const QString t = texto.trimmed();
    return t.size() == 15 ? t.mid(1) : t;
}

// Amounts are summed with up to four decimals and rounded to two only on output. Three items of
// 0.3333 add up to 0.9999 and print as 1.00, where rounding each one first would give 0.99.
QString valorXml(const Decimal& v)
{
    return v.rounded(2).toString(2);
}

}  // namespace

// The left join keeps a product that has no ALQISS row; its municipal rate is then null and
// becomes zero. A product that is not of type 'S', or is not found, gives two zero rates and no
// withholding. Only the first row is read.
AliquotasIss aliquotasIss(const QString& empresa, const QString& produto)
{
    AliquotasIss a;
    QSqlQuery q = db::executeStatement(
        db::connection(),
        QStringLiteral("select p.PR_ALQISS, a.AS_ALIQUOTA, p.PR_ISSRETIDOFONTE from PRODUTOS p left join ALQISS a "
                       "on (p.PR_REGISTRO = a.PR_REGISTRO) where p.CECODEMP = :E and p.PR_TIPO = 'S' and "
                       "p.PR_CODIGO = :P"),
        [&](const QString& nome) -> std::optional<QVariant> {
            // Called with each parameter's name: E gets the company and any other name gets the
            // product code.
            return QVariant(nome.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0 ? empresa : produto);
        });
    if (db::nextRow(q)) {
        a.produto = decimalRps(q.value(0));
        a.municipal = decimalRps(q.value(1));
        a.retido = q.value(2).toString().trimmed() == QLatin1String("S");
    }
    return a;
}

// The amounts build on each other in a fixed order: item totals, then the base, then the ISS on
// that base, and last the net value, which needs the withheld ISS. An invoice without items gives
// zero amounts and IssRetido "2".
RpsNfse montarRps(const NotaNfe& nota, const QString& empresa, const EntradasRps& e)
{
    RpsNfse r;
    r.Numero = QString::number(nota.valor(QStringLiteral("NF_NUMERO")).toLongLong());
    r.Serie = nota.texto(QStringLiteral("NF_SERIE")).trimmed();
    r.DataEmissao = nota.valor(QStringLiteral("NF_DTAEMISSAO")).toDateTime();
    // This value lasts only when the invoice has no items, because every pass of the loop below
    // assigns the nature again.
    r.NaturezaOperacao = e.NaturezaOperacao.trimmed().isEmpty() ? QStringLiteral("1") : e.NaturezaOperacao;
    r.RegimeEspecialTributacao = e.RegimeEspecialTributacao;
    r.IncentivadorCultural = e.IncentivadorCultural;
    r.OptanteSimplesNacional = e.OptanteSimplesNacional;
    r.Status = e.StatusRps;

    Decimal issRetido;
    // Outlives the loop: after it, this holds the rates of the item read last, which decide the
    // invoice's rate.
    AliquotasIss ultima;
    for (const QVariantMap& i : nota.itens) {
        // A total of 10.00 over a quantity of 3 gives a unit value of 3.3333. With quantity zero
        // the total itself is taken, which avoids the division.
        ItemServicoRps s;
        s.Descricao = i.value(QStringLiteral("IT_DESCRICAO")).toString();
        s.Quantidade = decimalRps(i.value(QStringLiteral("IT_QUANTIDADE")));
        s.ValorTotal = decimalRps(i.value(QStringLiteral("IT_VLRTOTAL")));
        // The unit value is the item's total over its quantity, the quantity kept whole or not.
        s.ValorUnitario = s.Quantidade.isZero() ? s.ValorTotal : s.ValorTotal.divided(s.Quantidade, 4);
        r.itens.push_back(s);
        r.ValorServicos += s.ValorTotal;
        // Both discount columns lower the tax base: 5.00 and 1.50 add 6.50 to the deductions.
        r.ValorDeducoes += decimalRps(i.value(QStringLiteral("IT_VLRDESCONTO"))) +
                           decimalRps(i.value(QStringLiteral("IT_VLRDESCRATEIO")));
        r.ValorPis += decimalRps(i.value(QStringLiteral("IT_VLRPIS")));
        r.ValorCofins += decimalRps(i.value(QStringLiteral("IT_VLRCOFINS")));
        r.ValorInss += decimalRps(i.value(QStringLiteral("IT_VLRINSS")));
        r.ValorIr += decimalRps(i.value(QStringLiteral("IT_VLRIRRF")));
        r.ValorCsll += decimalRps(i.value(QStringLiteral("IT_VLRCONTSOCIAL")));
        ultima = aliquotasIss(empresa, i.value(QStringLiteral("IT_PRODUTO")).toString().trimmed());
        // The municipal rate wins over the product's own. With municipal 0 and product 5 the
        // nature is "1"; with municipal 2 and product 5 it is "2".
        r.NaturezaOperacao = ultima.municipal > Decimal() ? QStringLiteral("2")
                             : ultima.produto > Decimal() ? QStringLiteral("1")
                                                          : QStringLiteral("3");
        // This sum only answers whether ISS is withheld; the withheld amount is computed
        // afterwards from base and rate.
        if (ultima.retido)
            issRetido += decimalRps(i.value(QStringLiteral("IT_VLRISS")));
    }
    r.IssRetido = issRetido > Decimal() ? QStringLiteral("1") : QStringLiteral("2");
    r.BaseCalculo = r.ValorServicos - r.ValorDeducoes - r.DescontoIncondicionado;
    // Same precedence as for the nature in the loop, so the two agree for the last item.
    r.Aliquota = ultima.municipal > Decimal() ? ultima.municipal
                 : ultima.produto > Decimal() ? ultima.produto
                                              : Decimal();
    // Rates are percentages.
    const Decimal iss = (r.BaseCalculo * r.Aliquota).divided(Decimal::fromUnits(100, 0), 2);
    (r.IssRetido == QLatin1String("1") ? r.ValorIssRetido : r.ValorIss) = iss;
    // Only one of ValorIss and ValorIssRetido was filled above, so ISS lowers the net value only
    // when withheld. Services of 1000.00 less deductions of 100.00 at rate 5 give ISS of 45.00;
    // withheld and with no other taxes, the net value is 955.00.
    r.ValorLiquidoNfse = r.ValorServicos - r.ValorPis - r.ValorCofins - r.ValorInss - r.ValorIr - r.ValorCsll -
                         r.OutrasRetencoes - r.ValorIssRetido - r.DescontoIncondicionado - r.DescontoCondicionado;

    r.CodigoTributacaoMunicipio = nota.texto(QStringLiteral("MU_CODIGOMUNICIPIO")).trimmed();
    r.CodigoMunicipio = r.CodigoTributacaoMunicipio;
    r.Discriminacao = nota.texto(QStringLiteral("EM_CIDADE")).trimmed();
    r.PrestadorCnpj = documento(nota.texto(QStringLiteral("EM_CNPJ")));
    r.PrestadorInscricaoMunicipal = nota.texto(QStringLiteral("EM_CCM")).trimmed();
    r.TomadorCpfCnpj = documento(nota.texto(QStringLiteral("CL_CNPJ")));
    r.TomadorInscricaoMunicipal = nota.texto(QStringLiteral("CL_INSC")).trimmed();
    r.TomadorRazaoSocial = nota.texto(QStringLiteral("CL_RAZAO")).trimmed();
    r.TomadorEndereco = nota.texto(QStringLiteral("CL_ENDERECO")).trimmed();
    r.TomadorNumero = nota.texto(QStringLiteral("CL_NUMERO")).trimmed();
    r.TomadorComplemento = nota.texto(QStringLiteral("CL_COMPLEMENTO")).trimmed();
    r.TomadorBairro = nota.texto(QStringLiteral("CL_BAIRRO")).trimmed();
    r.TomadorCodigoMunicipio = r.CodigoMunicipio;
    r.TomadorUF = nota.texto(QStringLiteral("CL_EST")).trimmed();
    r.TomadorCEP = nota.texto(QStringLiteral("CL_CEP")).trimmed();
    r.TomadorTelefone = nota.texto(QStringLiteral("CL_TEL1")).trimmed();
    r.TomadorEmail = nota.texto(QStringLiteral("CL_EMAIL")).trimmed();
    return r;
}

// The elements come out in the order of the calls, and each start needs its matching end. No XML
// declaration is written, so the result is a fragment with Rps as its root.
QString xmlRps(const RpsNfse& r)
{
    QString xml;
    QXmlStreamWriter w(&xml);
    // An empty text leaves its element out altogether. The amounts are always present, since zero
    // is formatted as "0.00".
    auto campo = [&w](const char* nome, const QString& valor) {
        if (!valor.isEmpty())
            w.writeTextElement(QString::fromLatin1(nome), valor);
    };
    w.writeStartElement(QStringLiteral("Rps"));
    w.writeStartElement(QStringLiteral("InfRps"));
    // Number 15 of series A gives "rps15A". The attribute must follow its start element directly,
    // before a child is written.
    w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rps") + r.Numero + r.Serie);
    w.writeStartElement(QStringLiteral("IdentificacaoRps"));
    campo("Numero", r.Numero);
    campo("Serie", r.Serie);
    campo("Tipo", r.Tipo);
    w.writeEndElement();
    // An invalid date formats to an empty text, so the element is then missing.
    campo("DataEmissao", r.DataEmissao.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    campo("NaturezaOperacao", r.NaturezaOperacao);
    campo("RegimeEspecialTributacao", r.RegimeEspecialTributacao);
    campo("OptanteSimplesNacional", r.OptanteSimplesNacional);
    campo("IncentivadorCultural", r.IncentivadorCultural);
    campo("Status", r.Status);
    w.writeStartElement(QStringLiteral("Servico"));
    w.writeStartElement(QStringLiteral("Valores"));
    campo("ValorServicos", valorXml(r.ValorServicos));
    campo("ValorDeducoes", valorXml(r.ValorDeducoes));
    campo("ValorPis", valorXml(r.ValorPis));
    campo("ValorCofins", valorXml(r.ValorCofins));
    campo("ValorInss", valorXml(r.ValorInss));
    campo("ValorIr", valorXml(r.ValorIr));
    campo("ValorCsll", valorXml(r.ValorCsll));
    campo("IssRetido", r.IssRetido);
    campo("ValorIss", valorXml(r.ValorIss));
    campo("ValorIssRetido", valorXml(r.ValorIssRetido));
    campo("OutrasRetencoes", valorXml(r.OutrasRetencoes));
    campo("BaseCalculo", valorXml(r.BaseCalculo));
    // The rate stays a percentage with four places: 5 is written as "5.0000".
    campo("Aliquota", r.Aliquota.rounded(4).toString(4));
    campo("ValorLiquidoNfse", valorXml(r.ValorLiquidoNfse));
    campo("DescontoIncondicionado", valorXml(r.DescontoIncondicionado));
    campo("DescontoCondicionado", valorXml(r.DescontoCondicionado));
    w.writeEndElement();
    campo("ItemListaServico", r.ItemListaServico);
    campo("CodigoTributacaoMunicipio", r.CodigoTributacaoMunicipio);
    campo("Discriminacao", r.Discriminacao);
    campo("CodigoMunicipio", r.CodigoMunicipio);
    for (const ItemServicoRps& i : r.itens) {
        w.writeStartElement(QStringLiteral("ItemServico"));
        campo("Descricao", i.Descricao);
        campo("Quantidade", i.Quantidade.toString());
        campo("ValorUnitario", i.ValorUnitario.rounded(4).toString(4));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Prestador"));
    campo("Cnpj", r.PrestadorCnpj);
    campo("InscricaoMunicipal", r.PrestadorInscricaoMunicipal);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Tomador"));
    w.writeStartElement(QStringLiteral("IdentificacaoTomador"));
    w.writeStartElement(QStringLiteral("CpfCnpj"));
    // Eleven characters make it a CPF and any other length a CNPJ. With a blank document, CpfCnpj
    // stays an empty element.
    campo(r.TomadorCpfCnpj.size() == 11 ? "Cpf" : "Cnpj", r.TomadorCpfCnpj);
    w.writeEndElement();
    campo("InscricaoMunicipal", r.TomadorInscricaoMunicipal);
    w.writeEndElement();
    campo("RazaoSocial", r.TomadorRazaoSocial);
    w.writeStartElement(QStringLiteral("Endereco"));
    campo("Endereco", r.TomadorEndereco);
    campo("Numero", r.TomadorNumero);
    campo("Complemento", r.TomadorComplemento);
    campo("Bairro", r.TomadorBairro);
    campo("CodigoMunicipio", r.TomadorCodigoMunicipio);
    campo("Uf", r.TomadorUF);
    campo("Cep", r.TomadorCEP);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("Contato"));
    campo("Telefone", r.TomadorTelefone);
    campo("Email", r.TomadorEmail);
    w.writeEndElement();
    // These three ends close Tomador, InfRps and Rps, in that order.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    return xml;
}

}  // namespace kv::nfe
