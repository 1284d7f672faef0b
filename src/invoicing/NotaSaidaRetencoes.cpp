/*
 * Works out which taxes an invoice withholds and its PIS and COFINS amounts. DeterminarRetencoes
 * resets the flags and rates in the form state, then walks the services and after them the goods,
 * letting VerificarRetencaoProduto switch flags on for each item's product. CalcularPisCofins
 * starts with that pass, weighs the month's accumulated base against the company's minimum and
 * writes the amounts into the invoice header. The flags and rates stay in the form state
 * afterwards.
 */
#include "invoicing/NotaSaidaRetencoes.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/CamposNota.h"
#include "invoicing/ProdutosDaNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "tax/TaxRounding.h"

namespace kv::invoicing {

namespace {

// The company's CODIGOS row (through its EMPRESAS row).
QVariant configuracao(const QString& coluna)
{
    return firstValue(QStringLiteral("select %1 from CODIGOS where CO_REGISTRO = "
                                     "(select CO_REGISTRO from EMPRESAS where CECODEMP = :empresa)")
                          .arg(coluna),
                      {{QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP}});
}

void percorrer(db::DataSet& itens, TdmNotaSaida& dm, bool maior)
{
    if (!itens.isOpen())
        return;
    NotaSaidaFormState& f = dm.formulario;
    const int atual = itens.recNo();
    // The destructor puts the cursor back on every way out of the loop, an exception included; a
    // record number of 0 or less is not restored.
    struct Restaurar {
        db::DataSet& ds;
        int recNo;
        ~Restaurar()
        {
            if (recNo > 0)
                ds.setRecNo(recNo);
        }
    } restaurar{itens, atual};
    for (itens.first(); !itens.eof(); itens.next()) {
        // Each item can only add flags, so one product that qualifies is enough for the whole
        // invoice.
        VerificarRetencaoProduto(dm, int(itens.field(QStringLiteral("PR_REGISTRO")).asInteger()));
        const Decimal pis = valor(itens, "IR_ALQPIS");
        const Decimal cofins = valor(itens, "IT_ALQCOFINS");
        // Services: the largest rate; goods: the first rate found.
        if (f.AliquotaPisRetencao.isZero() || (maior && pis > f.AliquotaPisRetencao))
            f.AliquotaPisRetencao = pis;
        if (f.AliquotaCofinsRetencao.isZero() || (maior && cofins > f.AliquotaCofinsRetencao))
            f.AliquotaCofinsRetencao = cofins;
    }
}

}  // namespace

void CarregarMinimoIrrf(TdmNotaSaida& dm)
{
    dm.formulario.ValorMinimoIrrf = decimalDe(configuracao(QStringLiteral("CO_VLRMINIMOIRRF")));
}

void VerificarRetencaoProduto(TdmNotaSaida& dm, int produto)
{
    const db::DataSet& h = dm.QuNfSaida;
    // Without a client on the header, or without a row from the query below, the flags stay as
    // they are.
    if (h.field(QStringLiteral("CFCODIGO")).isNull())
        return;
    const QVariantMap q = firstRow(
        sqlRetencoesProduto(),
        {{QStringLiteral("cliente"), h.field(QStringLiteral("CFCODIGO")).asInteger()},
         {QStringLiteral("produto"), produto},
         {QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP}});
    if (q.isEmpty())
        return;
    const auto marcado = [&](const char* campo) {
        return q.value(QLatin1String(campo)).toString().trimmed() == QLatin1String("S");
    };
    NotaSaidaFormState& f = dm.formulario;
    const auto ligar = [&](QString& flag, const char* empresa, const char* produtoCampo,
                           const char* cliente) {
        // Company, product and client must all say "S"; nothing here sets a flag back to "N",
        // which is left to DeterminarRetencoes.
        if (marcado(empresa) && marcado(produtoCampo) && marcado(cliente))
            flag = QStringLiteral("S");
    };
    ligar(f.RetemIss, "EM_DESTACAR_ISS", "PR_ISSRETIDOFONTE", "CL_DESTACAR_ISS");
    ligar(f.RetemInss, "EM_DESCONTAR_INSS", "PR_INSSRETIDOFONTE", "CL_DESCONTAR_INSS");
    ligar(f.RetemIrrf, "EM_DESCONTAR_IRRF", "PR_IRRFRETIDOFONTE", "CL_DESCONTAR_IRRF");
    // PIS and COFINS share the company's and the client's switch, so just the product's column can
    // tell them apart.
    ligar(f.RetemPis, "EM_DESCONTAR_CONTSOCIAL", "PR_PISRETIDOFONTE", "CL_DESCONTAR_CONTSOCIAL");
    ligar(f.RetemCofins, "EM_DESCONTAR_CONTSOCIAL", "PR_COFINSRETIDOFONTE", "CL_DESCONTAR_CONTSOCIAL");
}

void DeterminarRetencoes(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    f.RetemIss = f.RetemInss = f.RetemIrrf = f.RetemPis = f.RetemCofins = QStringLiteral("N");
    f.AliquotaPisRetencao = f.AliquotaCofinsRetencao = Decimal();
    // Services go first: the goods pass replaces a rate only while it is still zero, so a rate
    // found on a service wins over those of the goods.
    percorrer(dm.cdsNfItensServ, dm, true);
    percorrer(dm.cdsNfItens, dm, false);
}

void CalcularPisCofins(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    // Leaves before DeterminarRetencoes, so for these invoices the flags and rates in the form
    // state are not refreshed either.
    if (h.field(QStringLiteral("NF_SERIE")).asString() == QLatin1String("RO") || dm.tipoNota() == QLatin1String("I"))
        return;
    const Decimal total = valor(h, "NF_VLRTOTALNF");
    DeterminarRetencoes(dm);
    const NotaSaidaFormState& f = dm.formulario;
    const bool servico = f.notaServico;
    const Decimal minimo = decimalDe(configuracao(QStringLiteral("CO_BASEMINIMACOFINS")));
    // Taken before anything below can put the header into edit. When it is false, the later steps
    // still refresh the form state but write no amounts.
    const bool gravar = h.isEditing();

    // With no minimum configured, a service invoice keeps the amounts it has, apart from negative
    // ones, which become zero. This path opens the header for editing itself and does not depend
    // on gravar.
    if (servico && minimo.sign() <= 0) {
        dm.editarCabecalho();
        if (valor(h, "NF_VLRPIS").sign() < 0)
            h.setValue(QStringLiteral("NF_VLRPIS"), Decimal());
        if (valor(h, "NF_VLRCOFINS").sign() < 0)
            h.setValue(QStringLiteral("NF_VLRCOFINS"), Decimal());
        return;
    }
    const Decimal basePis = SomarBasesItens(dm, 0);
    const Decimal baseCofins = SomarBasesItens(dm, 1);
    const Decimal baseAlternativa = SomarBasesItens(dm, 2);
    const AcumuladoMes mes = dm.PegarAcumuladoMes();
    const Decimal acumulado = mes.VLR_BASEACUM + total;

    Decimal pis, cofins;
    // With a minimum of 5000, a month's base of 3000 and a total of 1500, 4500 is below it and
    // nothing is withheld; a total of 2000 reaches 5000 and goes on.
    if (servico && acumulado < minimo) {
        if (gravar) {
            h.setValue(QStringLiteral("NF_VLRPIS"), Decimal());
            h.setValue(QStringLiteral("NF_VLRCOFINS"), Decimal());
            h.setValue(QStringLiteral("NF_VLRCONTSOCIAL"), Decimal());
        }
        return;
    }
    // These amounts on the month's base only choose the branch below, which replaces both. At 0.65
    // and 3 percent, a base of 10000 gives 65 + 300 = 365, so a service total of 400 with nothing
    // withheld earlier takes the first branch.
    pis = tax::roundCents(tax::percentOf(acumulado, f.AliquotaPisRetencao));
    cofins = tax::roundCents(tax::percentOf(acumulado, f.AliquotaCofinsRetencao));
    if (servico && mes.VLR_PIS_ACUM.sign() > 0)
        pis -= mes.VLR_PIS_ACUM;
    if (servico && mes.VLR_COFINS_ACUM.sign() > 0)
        cofins -= mes.VLR_COFINS_ACUM;

    // The third sum stands in for either base that is not positive, each decided on its own.
    const Decimal bPis = basePis.sign() > 0 ? basePis : baseAlternativa;
    const Decimal bCofins = baseCofins.sign() > 0 ? baseCofins : baseAlternativa;
    if (total > pis + cofins || !servico) {
        pis = tax::roundCents(tax::percentOf(bPis, f.AliquotaPisRetencao));
        cofins = tax::roundCents(tax::percentOf(bCofins, f.AliquotaCofinsRetencao));
    } else {
        // The month's withholding exceeds this invoice: its bases are shared
        // between the two by their rates.
        const Decimal taxas = f.AliquotaPisRetencao + f.AliquotaCofinsRetencao;
        // Two zero rates would make the divisor zero, so both amounts are then set to zero.
        pis = taxas.isZero() ? Decimal() : (bPis * f.AliquotaPisRetencao).divided(taxas, 2);
        cofins = taxas.isZero() ? Decimal() : (bCofins * f.AliquotaCofinsRetencao).divided(taxas, 2);
    }
    // The flag counts for services alone: goods keep their amount whatever the flag says, and a
    // negative result becomes zero for both.
    if (pis.sign() < 0 || (servico && f.RetemPis != QLatin1String("S")))
        pis = Decimal();
    if (cofins.sign() < 0 || (servico && f.RetemCofins != QLatin1String("S")))
        cofins = Decimal();
    if (gravar) {
        h.setValue(QStringLiteral("NF_VLRPIS"), pis);
        h.setValue(QStringLiteral("NF_VLRCOFINS"), cofins);
        h.setValue(QStringLiteral("NF_VLRCONTSOCIAL"), pis + cofins);
    }
}

}  // namespace kv::invoicing
