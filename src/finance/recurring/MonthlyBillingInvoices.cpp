/*
 * Bills a client's items of the month: faturar groups them by due date and series, iniciarNota
 * opens an invoice, gravarItem writes its lines, somarImpostos adds up the taxes, and fecharNota
 * stores the totals and, with integra_ set, the title. These steps share the single open invoice
 * in aberta_, so they depend on running in that order. A client with a standard note gets one
 * summed line per group instead of one line per item. Its last invoice stays open when faturar
 * returns, so encerrar has to follow the last client.
 */
#include "finance/recurring/MonthlyBillingInvoices.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/StoredProcedure.h"
#include "finance/recurring/FleetReader.h"
#include "finance/recurring/MonthlyBillingTitle.h"

#include <QPair>
#include <QSet>

#include <algorithm>

namespace kv::finance::recurring {

namespace {

using Item = MonthlyBillingSelection::Item;
using Cliente = MonthlyBillingSelection::Cliente;

// The series of delivery notes, which take the rows that are not contracts.
const QString kSerieRomaneio = QStringLiteral("RO");
const Decimal kCemPorCento = Decimal::fromString(QStringLiteral("100"));

Decimal totalDoItem(const Item& i)
{
    return Decimal(i.quantidade) * i.valorUnitario;
}

// Not rounded to cents here: ISS, IRRF and INSS are summed over the lines first and rounded once
// in fecharNota. For example, 1234.56 at 1.5 gives 18.5184.
Decimal percentual(const Decimal& valor, const Decimal& aliquota)
{
    return (valor * aliquota).divided(kCemPorCento, 10);
}

Decimal emCentavos(const Decimal& v)
{
    return MonthlyBilling::valorEmCentavos(v);
}

// A key of 0 or less stands for "none" and is written as null, so that no row refers to a record
// 0.
QVariant chaveOuNula(int chave)
{
    return chave > 0 ? QVariant(chave) : QVariant();
}

// Only an 'S' counts as marked, with surrounding blanks ignored; a blank or any other text reads
// as false.
bool textoMarcado(const db::DataSet& q, const char* campo)
{
    return q.field(QString::fromLatin1(campo)).asString().trimmed() == QStringLiteral("S");
}

MonthlyBillingClosing::Impostos emCentavos(const MonthlyBillingClosing::Impostos& t)
{
    return {emCentavos(t.iss), emCentavos(t.irrf), emCentavos(t.inss), emCentavos(t.pis), emCentavos(t.cofins)};
}

// A pair without a row gives false, so a manual entry tied to no item goes out as a delivery note.
bool itemEhContrato(int fixo, int item)
{
    db::DataSet q(QStringLiteral(
        "select IT_CONTRATO from FIXOS_RECEITAS_ITENS where FR_REGISTRO = :Fixo and IT_REGISTRO = :Item"));
    q.setParam(QStringLiteral("Fixo"), fixo);
    q.setParam(QStringLiteral("Item"), item);
    q.open();
    return !q.isEmpty() && q.field(QStringLiteral("IT_CONTRATO")).asString().trimmed() == QStringLiteral("S");
}

}  // namespace

// Reads the configuration and the company's operation '0001' once for the whole run. `frota` may
// be null: gravarItem then takes observation lines only from the client's standard note.
MonthlyBillingInvoices::MonthlyBillingInvoices(const MonthlyBilling::Conferido& conferido, const QString& serie,
                                               MonthlyBillingNumbers& numeros, int usuario,
                                               const FleetReader* frota)
    : c_(conferido), serie_(serie.trimmed()), numeros_(numeros), usuario_(usuario), frota_(frota)
{
    conf_ = lerConfiguracao();
    integra_ = conferido.integraReceber;
    db::DataSet op(QStringLiteral(
        "select OD_REGISTRO, NO_REGISTRO from OPSAIDA where OD_CODIGO = '0001' and CECODEMP = :Empresa"));
    op.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    op.open();
    if (!op.isEmpty()) {
        operacao_ = int(op.field(QStringLiteral("OD_REGISTRO")).asInteger());
        natureza_ = int(op.field(QStringLiteral("NO_REGISTRO")).asInteger());
    }
}

// The PIS and COFINS rates in `regras` have no column here: somarImpostos fills them from the
// first items that carry one.
MonthlyBillingInvoices::Configuracao MonthlyBillingInvoices::lerConfiguracao()
{
    Configuracao conf;
    {
        // This query has no company filter, unlike the next one: any CODIGOS row holding a limit
        // may supply it.
        db::DataSet q(QStringLiteral(
            "select first 1 CO_ITENSNF_SERVICO from CODIGOS where CO_ITENSNF_SERVICO is not null"));
        q.open();
        if (!q.isEmpty())
            conf.limiteItens = int(q.field(QStringLiteral("CO_ITENSNF_SERVICO")).asInteger());
    }
    db::DataSet q(QStringLiteral(
        "select CO_RETENCAOIMPFONTE, CO_VLRMINIMOIRRF, CO_VLRMINIMOINSS, CO_BASEMINIMACOFINS, "
        "CO_LIMITE_COLUNAS_OBS_PADRAO from CODIGOS where CECODEMP = :Empresa"));
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.open();
    if (!q.isEmpty()) {
        conf.retencao = q.field(QStringLiteral("CO_RETENCAOIMPFONTE")).asString().trimmed();
        conf.regras.minimoIrrf = q.field(QStringLiteral("CO_VLRMINIMOIRRF")).asDecimal();
        conf.regras.minimoInss = q.field(QStringLiteral("CO_VLRMINIMOINSS")).asDecimal();
        conf.regras.baseMinimaPisCofins = q.field(QStringLiteral("CO_BASEMINIMACOFINS")).asDecimal();
        conf.limiteColunasObs = int(q.field(QStringLiteral("CO_LIMITE_COLUNAS_OBS_PADRAO")).asInteger());
    }
    return conf;
}

// A day past the month's end falls on its last day: 31 gives April 30, and February 28 or 29. A
// day below 1 raises DatabaseError, since it would give an invalid date.
QDate MonthlyBillingInvoices::dataVencimento(int dia, int mes, int ano)
{
    if (dia < 1)
        throw db::DatabaseError(QStringLiteral("Dia de vencimento inválido: ") + QString::number(dia));
    return QDate(ano, mes, std::min(dia, DiasDoMes(mes, ano)));
}

// Checks a series against those set up for the kinds of invoice the company issues. A blank
// series, or a company without a row, leaves nothing to check and passes.
bool MonthlyBillingInvoices::serieValida(const QString& serie)
{
    db::DataSet e(QStringLiteral("select EM_CODIGOCONFURADOR, EM_NOTACONSOLIDADA, EM_NOTAMERCANTIL, "
                                 "EM_NOTASERVICOS from EMPRESAS where CECODEMP = :Empresa"));
    e.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    e.open();
    if (e.isEmpty() || serie.trimmed().isEmpty())
        return true;
    // The series lists may belong to another company: the code in this column picks the CODIGOS
    // row, and a blank one falls back to the current company.
    QString configurador = e.field(QStringLiteral("EM_CODIGOCONFURADOR")).asString().trimmed();
    if (configurador.isEmpty())
        configurador = configuracaoEmpresa().CECODEMP;
    const bool consolidada = textoMarcado(e, "EM_NOTACONSOLIDADA");
    const bool mercantil = textoMarcado(e, "EM_NOTAMERCANTIL");
    const bool servicos = textoMarcado(e, "EM_NOTASERVICOS");

    db::DataSet co(QStringLiteral("select CO_SERIEM1, CO_SERIEM2, CO_SERIEM3, CO_SERIEM4, CO_SERIES1, "
                                  "CO_SERIES2, CO_SERIES3, CO_SERIES4 from CODIGOS where CECODEMP = :Empresa"));
    co.setParam(QStringLiteral("Empresa"), configurador);
    co.open();
    QStringList mercantis, deServico;
    if (!co.isEmpty())
        for (int n = 1; n <= 4; ++n) {
            mercantis << co.field(QStringLiteral("CO_SERIEM%1").arg(n)).asString().trimmed();
            deServico << co.field(QStringLiteral("CO_SERIES%1").arg(n)).asString().trimmed();
        }
    mercantis.removeAll(QString());
    deServico.removeAll(QString());
    const QString s = serie.trimmed();
    // A company marked for goods alone accepts just its CO_SERIEM list, and one marked for
    // services alone its CO_SERIES list or RO. Any other mix of flags, including none set, falls
    // through to the last return and accepts both lists and RO.
    if (!consolidada && mercantil && !servicos)
        return mercantis.contains(s);
    if (!consolidada && !mercantil && servicos)
        return deServico.contains(s) || s == kSerieRomaneio;
    return mercantis.contains(s) || deServico.contains(s) || s == kSerieRomaneio;
}

// Packs the plates into lines joined by '|' and writes them over `linhas` from the first one down.
// Lines it does not reach keep the text passed in, so a standard note's later lines survive below
// the plates.
std::array<QString, 10> MonthlyBillingInvoices::observacaoPlacas(const QStringList& placas, int limiteColunas,
                                                                 std::array<QString, 10> linhas)
{
    int proxima = 0;
    QString linha;
    // The counter goes on past ten lines, so further plates are dropped instead of overwriting
    // earlier ones. The cut at 80 matters for a single text longer than a line.
    const auto guardar = [&] {
        if (proxima < 10)
            linhas[size_t(proxima)] = linha.left(80);
        ++proxima;
        linha.clear();
    };
    // A line closes once nine more characters would bring it to the limit. With plates of seven
    // characters, nine of them make 71, and 71 + 9 reaches 80, so a line holds nine. A limit of 40
    // closes it after four, at 31 characters.
    for (const QString& placa : placas) {
        if (!linha.isEmpty())
            linha += QLatin1Char('|');
        linha += placa;
        // A limit of 0 (none configured) leaves the line's own 80.
        if (linha.size() + 9 >= 80 || (limiteColunas > 0 && linha.size() + 9 >= limiteColunas))
            guardar();
    }
    if (!linha.isEmpty())
        guardar();
    return linhas;
}

// Replaces the quantity of the client's type 1 items with its fleet's count; manual entries keep
// their own, and so do all items when no fleet is found. It has to run before faturar, whose
// totals multiply this quantity.
void MonthlyBillingInvoices::aplicarFrota(Cliente& cliente, const FleetReader& frota)
{
    const QString documento = cliente.tipo == QStringLiteral("1") ? cliente.cnpj : cliente.cpf;
    const std::optional<FleetReader::Frota> f = frota.doDocumento(documento);
    if (!f)
        return;
    for (Item& i : cliente.itens)
        if (i.tipo == 1)
            i.quantidade = f->quantidade;
}

// Keeps the last company read, so a series of clients of one company costs one query. The separate
// flag is needed because an empty code would otherwise match the empty empresaLida_ before
// anything was read.
MonthlyBillingInvoices::Empresa MonthlyBillingInvoices::empresa(const QString& codigo)
{
    if (empresaCarregada_ && empresaLida_ == codigo)
        return empresa_;
    db::DataSet q(QStringLiteral("select EM_DESTACAR_ISS, EM_DESCONTAR_INSS, EM_DESCONTAR_IRRF, "
                                 "EM_DESCONTAR_CONTSOCIAL, EM_DESCONTAR_COFINS from EMPRESAS where CECODEMP = "
                                 ":Empresa"));
    q.setParam(QStringLiteral("Empresa"), codigo);
    q.open();
    // Reset before the row is looked at, so that a company without one does not inherit the flags
    // of the company read before.
    empresa_ = Empresa();
    if (!q.isEmpty()) {
        empresa_.destacarIss = textoMarcado(q, "EM_DESTACAR_ISS");
        empresa_.descontarInss = textoMarcado(q, "EM_DESCONTAR_INSS");
        empresa_.descontarIrrf = textoMarcado(q, "EM_DESCONTAR_IRRF");
        empresa_.descontarContSocial = textoMarcado(q, "EM_DESCONTAR_CONTSOCIAL");
        empresa_.descontarCofins = textoMarcado(q, "EM_DESCONTAR_COFINS");
    }
    empresaLida_ = codigo;
    empresaCarregada_ = true;
    return empresa_;
}

// The item's own rate wins when positive; otherwise the municipality's rate for the product
// applies, or zero when there is none. That zero is kept in the map too, so a missing rate is not
// looked up again.
Decimal MonthlyBillingInvoices::aliquotaIss(const Cliente& cliente, const Item& item)
{
    if (item.alqIss > Decimal())
        return item.alqIss;
    // Each item asks twice (its line and the invoice's totals), and the run
    // writes no rate: a municipality's rate of a product is read once a run.
    const QPair<int, int> chave(cliente.municipio, item.produto);
    const auto lida = aliquotasIss_.constFind(chave);
    if (lida != aliquotasIss_.constEnd())
        return *lida;
    db::DataSet q(QStringLiteral(
        "select AS_ALIQUOTA from ALQISS where MU_CODIGOMUNICIPIO = :Municipio and PR_REGISTRO = :Produto"));
    q.setParam(QStringLiteral("Municipio"), cliente.municipio);
    q.setParam(QStringLiteral("Produto"), item.produto);
    q.open();
    const Decimal aliquota = q.isEmpty() ? Decimal() : q.field(QStringLiteral("AS_ALIQUOTA")).asDecimal();
    aliquotasIss_.insert(chave, aliquota);
    return aliquota;
}

// Returns the standard note's title and leaves its ten lines in observacoes_ for the next
// gravarItem. When the note does not exist or its title is blank, it returns an empty text and
// does not touch observacoes_.
QString MonthlyBillingInvoices::carregarObservacaoPadrao(int observacao)
{
    db::DataSet q(QStringLiteral("select OBS_TITULO, OBS1, OBS2, OBS3, OBS4, OBS5, OBS6, OBS7, OBS8, OBS9, OBS10 "
                                 "from OBSERVACAO_PADRAO where OBS_REGISTRO = :Observacao"));
    q.setParam(QStringLiteral("Observacao"), observacao);
    q.open();
    if (q.isEmpty())
        return {};
    const QString titulo = q.field(QStringLiteral("OBS_TITULO")).asString();
    if (titulo.trimmed().isEmpty())
        return {};
    for (int n = 0; n < 10; ++n)
        observacoes_[size_t(n)] = q.field(QStringLiteral("OBS%1").arg(n + 1)).asString().left(80);
    return titulo;
}

// faturar compares this with the open invoice's series to tell whether the row still fits on it.
QString MonthlyBillingInvoices::serieDoItem(const Item& item) const
{
    return item.contrato ? serie_ : kSerieRomaneio;
}

// The row's taxes added to the open invoice's totals. `comPisCofins`: the
// row carries its PIS and COFINS inputs (not in the standard note's mode).
void MonthlyBillingInvoices::somarImpostos(const Cliente& cliente, const Item& item, Regra regra,
                                           bool comPisCofins)
{
    const Empresa e = empresa(cliente.empresa);
    const Decimal total = totalDoItem(item);
    const Decimal iss = percentual(total, aliquotaIss(cliente, item));
    const Decimal irrf = percentual(total, item.alqIrrf);
    const Decimal inss = percentual(total, item.alqInss);
    // PIS and COFINS are rounded line by line, unlike the other three taxes, which stay unrounded
    // until the invoice closes.
    const Decimal pis = comPisCofins ? Arredondar(percentual(total, item.alqPis), 2, 0) : Decimal();
    const Decimal cofins = comPisCofins ? Arredondar(percentual(total, item.alqCofins), 2, 0) : Decimal();
    Totais& calc = aberta_.calculados;
    Totais& ret = aberta_.retidos;
    if (comPisCofins) {
        // MonthlyBillingClosing::fechar applies these rates to the accumulated base. The first
        // positive rate met stays for the rest of the run, whatever later items carry. Rows billed
        // under a standard note come with `comPisCofins` false and supply none.
        if (item.alqPis > Decimal() && conf_.regras.aliquotaPis.isZero())
            conf_.regras.aliquotaPis = item.alqPis;
        if (item.alqCofins > Decimal() && conf_.regras.aliquotaCofins.isZero())
            conf_.regras.aliquotaCofins = item.alqCofins;
    }
    const bool contSocial = e.descontarContSocial && cliente.descontarContSocial;
    // The first rule keeps two sets of totals: what was calculated, and the part marked as
    // withheld. The other three put just the amounts to withhold into `calc` and leave `ret` at
    // zero, so their invoices have to close with fecharNota(false); closing them with true would
    // withhold nothing.
    switch (regra) {
    case Regra::CompanhiaClienteProduto:
        // Example: a total of 1000 at 5 adds 50 to the calculated ISS. If the item is not marked
        // as withheld, `ret` gets nothing, and closing with the withheld totals leaves the title
        // at 1000.
        if (iss > Decimal() && e.destacarIss && cliente.destacarIss) {
            calc.iss += iss;
            if (item.issRetido)
                ret.iss += iss;
        }
        if (item.alqInss > Decimal() && e.descontarInss && cliente.descontarInss) {
            calc.inss += inss;
            if (item.inssRetido)
                ret.inss += inss;
        }
        if (item.alqIrrf > Decimal() && e.descontarIrrf && cliente.descontarIrrf) {
            calc.irrf += irrf;
            if (item.irrfRetido)
                ret.irrf += irrf;
        }
        if (comPisCofins && item.alqCofins > Decimal() && contSocial && e.descontarCofins) {
            calc.cofins += cofins;
            if (item.cofinsRetido)
                ret.cofins += cofins;
        }
        // PIS has no company flag of its own: it goes by the same two company flags as COFINS.
        if (comPisCofins && item.alqPis > Decimal() && contSocial && e.descontarCofins) {
            calc.pis += pis;
            if (item.pisRetido)
                ret.pis += pis;
        }
        break;
    case Regra::Divisao: {
        if (e.destacarIss && cliente.destacarIss && item.issRetido)
            calc.iss += iss;
        if (e.descontarInss && cliente.descontarInss && item.inssRetido)
            calc.inss += inss;
        if (e.descontarIrrf && cliente.descontarIrrf && item.irrfRetido)
            calc.irrf += irrf;
        // The row's own total is measured here, not the client's month, and a total equal to the
        // minimum passes. With a minimum of 0 every total that is not negative passes.
        const bool base = !(total < conf_.regras.baseMinimaPisCofins);
        if (comPisCofins && contSocial && item.cofinsRetido && base)
            calc.cofins += cofins;
        if (comPisCofins && contSocial && item.pisRetido && base)
            calc.pis += pis;
        break;
    }
    // This rule and the next are chosen for standard notes alone, whose rows carry no PIS or
    // COFINS inputs, so neither adds those taxes.
    case Regra::Produto:
        if (item.issRetido)
            calc.iss += iss;
        if (item.inssRetido)
            calc.inss += inss;
        if (item.irrfRetido)
            calc.irrf += irrf;
        break;
    case Regra::Cliente:
        if (cliente.destacarIss)
            calc.iss += iss;
        if (cliente.descontarInss)
            calc.inss += inss;
        if (cliente.descontarIrrf)
            calc.irrf += irrf;
        break;
    }
}

// Takes the next number, writes the invoice's row and makes it the open one. `cliente` needs at
// least one item, as the first gives the operation; faturar turns clients without items away
// earlier.
void MonthlyBillingInvoices::iniciarNota(const Cliente& cliente, const Item& item, const QDate& vencimento)
{
    // A standard note's group is left open by faturar and ends here. aberta_ is replaced below, so
    // its totals and title have to be written before that.
    if (aberta_.existe && aberta_.bruto > Decimal())
        fecharNota(false);
    // A contract row's flag is its own item's, read with it; a manual entry
    // carries its own and goes by the item it is tied to.
    const bool contrato = item.tipo == 1 ? item.contrato : itemEhContrato(item.fixo, item.item);
    const QString serie = contrato ? serie_ : kSerieRomaneio;
    const std::optional<int> numero = numeros_.proximo(serie);
    // Without a number the whole run ends through this exception, before the invoice's row is
    // written.
    if (!numero)
        throw MonthlyBillingStopped();

    // The operation of the client's first item's fixed revenue (read with
    // the item), else the billing operation.
    int operacao = cliente.itens.first().operacao;
    if (operacao <= 0)
        operacao = operacao_;

    db::StoredProcedure sp(QStringLiteral("SP_GRAVAFIXOMENSALNOTA"));
    sp.setParam(QStringLiteral("PNF_NUMERO"), *numero);
    sp.setParam(QStringLiteral("PNF_SERIE"), serie);
    sp.setParam(QStringLiteral("PNF_DATAEMISSAO"), c_.emissao);
    sp.setParam(QStringLiteral("PCFCODIGO"), cliente.codigo);
    sp.setParam(QStringLiteral("PVE_REGISTRO"), chaveOuNula(cliente.vendedor));
    sp.setParam(QStringLiteral("PNF_CONDICAO"), vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    sp.setParam(QStringLiteral("POD_REGISTRO"), chaveOuNula(operacao));
    sp.setParam(QStringLiteral("PNO_REGISTRO"), chaveOuNula(natureza_));
    sp.setParam(QStringLiteral("PCECODEMP"), configuracaoEmpresa().CECODEMP);
    // The amounts are known only after the lines, so they go in as null and are written by the
    // update in fecharNota.
    sp.setParam(QStringLiteral("PNF_VLRTOTAL"), QVariant());
    sp.setParam(QStringLiteral("PNF_VLRISS"), QVariant());
    sp.setParam(QStringLiteral("PNF_VLRIRRF"), QVariant());
    sp.setParam(QStringLiteral("PNF_VLRINSS"), QVariant());
    sp.setParam(QStringLiteral("PUS_REGISTRO"), chaveOuNula(usuario_));
    // The procedure hands back the new invoice's key, by which the lines, the status, the run's
    // record and the closing all find it.
    const int registro = sp.execute().value(QStringLiteral("PNF_REGISTRO")).toInt();
    // The run's own record of the invoice, by which a later run of the
    // month finds it.
    db::DataSet gerada(QStringLiteral("insert into FIXOS_GERACAO_NOTAS (NF_REGISTRO, CECODEMP, GN_ANO, GN_MES, "
                                      "GN_DIA, CFCODIGO) values (:Nota, :Empresa, :Ano, :Mes, :Dia, :Cliente)"));
    gerada.setParam(QStringLiteral("Nota"), registro);
    gerada.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    gerada.setParam(QStringLiteral("Ano"), c_.ano);
    gerada.setParam(QStringLiteral("Mes"), c_.mes);
    // This is the day after clamping: a due day of 31 is recorded as 30 in April.
    gerada.setParam(QStringLiteral("Dia"), vencimento.day());
    gerada.setParam(QStringLiteral("Cliente"), cliente.codigo);
    gerada.execSql();
    // A contract invoice is a saved invoice ('1'), a delivery note '4': the
    // readers of the month's invoices (the fiscal file, the billing
    // reports) take only known states, and a null one would leave the
    // invoice out of them.
    db::DataSet status(QStringLiteral("update NOTASAIDA set NF_STATUS = :Status where NF_REGISTRO = :Nota"));
    status.setParam(QStringLiteral("Status"), contrato ? QStringLiteral("1") : QStringLiteral("4"));
    status.setParam(QStringLiteral("Nota"), registro);
    status.execSql();
    // Replacing the whole struct also clears the line counter, the gross total and the taxes, so
    // nothing carries over from the previous invoice.
    aberta_ = Aberta();
    aberta_.existe = true;
    aberta_.registro = registro;
    aberta_.numero = *numero;
    aberta_.serie = serie;
    aberta_.vencimento = vencimento;
    aberta_.contrato = item.contrato;
    // Only the address is kept, so the caller's Cliente has to stay alive and in place until the
    // invoice closes. For a standard note that happens after faturar has returned: in the next
    // client's first iniciarNota, or in encerrar.
    aberta_.cliente = &cliente;
}

// Writes one line of the open invoice. It adds nothing to the gross or tax totals; faturar does
// that beside each call, and a new caller would have to do the same.
void MonthlyBillingInvoices::gravarItem(const Cliente& cliente, const Item& item)
{
    ++aberta_.itemNumero;
    ++aberta_.itens;
    const Decimal total = totalDoItem(item);
    const Decimal alqIss = aliquotaIss(cliente, item);
    const Decimal iss = percentual(total, alqIss);
    db::StoredProcedure sp(QStringLiteral("SP_GRAVAFIXOMENSAITENS"));
    // Every input starts as null, so the ones not set below, such as the rate and amount of a tax
    // that does not apply, are still given a value.
    for (const QString& n : sp.inputNames())
        sp.setParam(n, QVariant());
    sp.setParam(QStringLiteral("PNF_REGISTRO"), aberta_.registro);
    sp.setParam(QStringLiteral("PIT_NUMERO"), aberta_.itemNumero);
    sp.setParam(QStringLiteral("PIT_QUANTIDADE"), Decimal(item.quantidade));
    sp.setParam(QStringLiteral("PIT_VLRICMS"), item.alqIcms);
    sp.setParam(QStringLiteral("PIT_VLRUNITARIO"), item.valorUnitario);
    sp.setParam(QStringLiteral("PIT_VLRTOTAL"), total);
    sp.setParam(QStringLiteral("PIT_UNIDADE"), QString());
    sp.setParam(QStringLiteral("PPR_REGISTRO"), chaveOuNula(item.produto));
    bool numerico = false;
    const qint64 codigo = item.codigoProduto.trimmed().toLongLong(&numerico);
    // Only a positive whole number is passed on, as its trimmed text; a code such as "AB12" leaves
    // the input null.
    if (numerico && codigo > 0)
        sp.setParam(QStringLiteral("PIT_PRODUTO"), item.codigoProduto.trimmed());
    sp.setParam(QStringLiteral("PIT_DESCRICAO"), item.descricao.left(40));
    const auto imposto = [&sp](const char* aliquota, const char* valor, const Decimal& a, const Decimal& v) {
        sp.setParam(QString::fromLatin1(aliquota), a);
        sp.setParam(QString::fromLatin1(valor), v);
    };
    const Decimal irrf = percentual(total, item.alqIrrf);
    const Decimal inss = percentual(total, item.alqInss);
    // Outside mode '1' the client's flags decide which taxes the line shows; in mode '1' the
    // item's own withheld flags do. In this first branch `iss` was worked out at item.alqIss,
    // because aliquotaIss returns that rate whenever it is positive.
    if (conf_.retencao != QStringLiteral("1")) {
        if (cliente.destacarIss && item.alqIss > Decimal())
            imposto("PIT_ALQISS", "PIT_VLRISS", item.alqIss, iss);
        if (cliente.descontarIrrf && item.alqIrrf > Decimal())
            imposto("PIT_ALQIRRF", "PIT_VLRIRRF", item.alqIrrf, irrf);
        if (cliente.descontarInss && item.alqInss > Decimal())
            imposto("PIT_ALQINSS", "PIT_VLRINSS", item.alqInss, inss);
    } else {
        if (item.issRetido)
            imposto("PIT_ALQISS", "PIT_VLRISS", alqIss, iss);
        if (item.irrfRetido && item.alqIrrf > Decimal())
            imposto("PIT_ALQIRRF", "PIT_VLRIRRF", item.alqIrrf, irrf);
        if (item.inssRetido && item.alqInss > Decimal())
            imposto("PIT_ALQINSS", "PIT_VLRINSS", item.alqInss, inss);
        // PIS and COFINS share one amount here, with zero as its rate: 1000 at 3 and 0.65 gives 30
        // + 6.50 = 36.50. A client with a standard note gets zero, in line with somarImpostos,
        // which leaves both taxes out for such clients.
        Decimal contSocial;
        if (cliente.observacao <= 0) {
            if (item.cofinsRetido && item.alqCofins > Decimal())
                contSocial += Arredondar(percentual(total, item.alqCofins), 2, 0);
            if (item.pisRetido && item.alqPis > Decimal())
                contSocial += Arredondar(percentual(total, item.alqPis), 2, 0);
        }
        imposto("PIT_ALQCONTSOCIAL", "PIT_VLRCONTSOCIAL", Decimal(), contSocial);
    }

    std::array<QString, 10> linhas;
    // With a fleet reader, type 1 rows carry the plates, or the loaded lines when no fleet is
    // found, and other rows carry no observation. Without one, only clients with a standard note
    // have lines.
    if (frota_) {
        if (item.tipo == 1) {
            const QString documento = cliente.tipo == QStringLiteral("1") ? cliente.cnpj : cliente.cpf;
            const std::optional<FleetReader::Frota> f = frota_->doDocumento(documento);
            linhas = f ? observacaoPlacas(f->placas, conf_.limiteColunasObs, observacoes_) : observacoes_;
        }
    } else if (cliente.observacao > 0) {
        linhas = observacoes_;
    }
    static const QString kObservacoes[10] = {
        QStringLiteral("POBS1"), QStringLiteral("POBS2"), QStringLiteral("POBS3"), QStringLiteral("POBS4"),
        QStringLiteral("POBS5"), QStringLiteral("POBS6"), QStringLiteral("POBS7"), QStringLiteral("POBS8"),
        QStringLiteral("POBS9"), QStringLiteral("POBS10")};
    for (int n = 0; n < 10; ++n)
        sp.setParam(kObservacoes[n], linhas[size_t(n)]);
    sp.execute();
    // The loaded note belongs to this line alone. Left in place, its text would show up again on a
    // later line.
    observacoes_ = {};

    // The item's complement: its own fixed revenue item's, or its manual
    // entry's, read with the item.
    if (item.produto > 0) {
        const QString& texto = item.complemento;
        if (!texto.trimmed().isEmpty()) {
            db::DataSet u(QStringLiteral("update NOTASAIDAITENS set IT_COMPL_DESCR = :Texto where NF_REGISTRO = "
                                         ":Nota and IT_NUMERO = :Numero"));
            u.setParam(QStringLiteral("Texto"), texto);
            u.setParam(QStringLiteral("Nota"), aberta_.registro);
            u.setParam(QStringLiteral("Numero"), aberta_.itemNumero);
            u.execSql();
        }
    }
    // The order matters: fecharNota takes the contract flag and the title's fixed revenue and
    // product from the last row added.
    aberta_.linhas << item;
}

// `comRetidos` picks the totals that reduce a contract's title. With a gross of 1000, a calculated
// ISS of 50 and none withheld, true leaves the title at 1000 and false lowers it to 950.
void MonthlyBillingInvoices::fecharNota(bool comRetidos)
{
    if (!aberta_.existe)
        return;
    const MonthlyBillingClosing::Impostos calculados = emCentavos(MonthlyBillingClosing::Impostos{
        aberta_.calculados.iss, aberta_.calculados.irrf, aberta_.calculados.inss, aberta_.calculados.pis,
        aberta_.calculados.cofins});
    const MonthlyBillingClosing::Impostos retidos = emCentavos(MonthlyBillingClosing::Impostos{
        aberta_.retidos.iss, aberta_.retidos.irrf, aberta_.retidos.inss, aberta_.retidos.pis,
        aberta_.retidos.cofins});
    const Decimal bruto = emCentavos(aberta_.bruto);
    const Cliente& cliente = *aberta_.cliente;
    const bool contrato = aberta_.linhas.isEmpty() ? aberta_.contrato : aberta_.linhas.last().contrato;
    MonthlyBillingClosing::Acumulado acumulado;
    // Read before the update below stores this invoice's gross, since fechar adds `bruto` to the
    // sum itself and would otherwise count it twice.
    if (contrato && conf_.regras.baseMinimaPisCofins > Decimal())
        acumulado = MonthlyBillingClosing::acumulado(cliente.codigo, c_.mes, c_.ano);
    const MonthlyBillingClosing::Fechamento f = MonthlyBillingClosing::fechar(
        contrato, bruto, comRetidos ? retidos : calculados, calculados, comRetidos ? retidos : calculados,
        conf_.regras, acumulado);

    // All three gross columns take the same amount: withholding lowers the title's value, not the
    // invoice's total.
    db::DataSet u(QStringLiteral(
        "update NOTASAIDA set NF_VLRSUBTOTAL = :Bruto, NF_VLRTOTALNF = :Bruto, NF_VLRSUBITEM = :Bruto, "
        "NF_VLRISS = :Iss, NF_VLRIRRF = :Irrf, NF_VLRINSS = :Inss, NF_VLRPIS = :Pis, NF_VLRCOFINS = :Cofins, "
        "NF_VLRISS_CALC = :IssCalc, NF_VLRIRRF_CALC = :IrrfCalc, NF_VLRINSS_CALC = :InssCalc, "
        "NF_VLRPIS_CALC = :PisCalc, NF_VLRCOFINS_CALC = :CofinsCalc, NF_BASEACUMIN381 = :Base "
        "where NF_REGISTRO = :Nota"));
    u.setParam(QStringLiteral("Bruto"), QVariant::fromValue(bruto));
    const auto valor = [&u](const char* nome, const Decimal& v) {
        u.setParam(QString::fromLatin1(nome), QVariant::fromValue(emCentavos(v)));
    };
    valor("Iss", f.gravados.iss);
    valor("Irrf", f.gravados.irrf);
    valor("Inss", f.gravados.inss);
    valor("Pis", f.gravados.pis);
    valor("Cofins", f.gravados.cofins);
    valor("IssCalc", f.calculados.iss);
    valor("IrrfCalc", f.calculados.irrf);
    valor("InssCalc", f.calculados.inss);
    valor("PisCalc", f.calculados.pis);
    valor("CofinsCalc", f.calculados.cofins);
    valor("Base", f.base);
    u.setParam(QStringLiteral("Nota"), aberta_.registro);
    u.execSql();

    Nota nota;
    nota.registro = aberta_.registro;
    nota.numero = aberta_.numero;
    nota.serie = aberta_.serie;
    nota.cliente = cliente.codigo;
    nota.vencimento = aberta_.vencimento;
    nota.contrato = contrato;
    nota.bruto = bruto;
    nota.valorTitulo = emCentavos(f.valorTitulo);
    nota.itens = aberta_.linhas;
    if (integra_) {
        MonthlyBillingTitle::Pedido t;
        t.cliente = cliente.codigo;
        t.razao = cliente.razao;
        t.nota = nota.registro;
        t.numero = nota.numero;
        t.emissao = c_.emissao.date();
        t.vencimento = nota.vencimento;
        t.valorTitulo = nota.valorTitulo;
        t.bruto = bruto;
        t.contrato = contrato;
        // Taken from the closing's result, not from the local totals: fechar may have zeroed PIS
        // and COFINS or worked them out again from the accumulated base.
        t.retidos = emCentavos(f.retidos);
        // The title holds a single fixed revenue and product, so an invoice of several lines gives
        // it those of its last one.
        if (!aberta_.linhas.isEmpty()) {
            t.fixo = aberta_.linhas.last().fixo;
            t.produto = aberta_.linhas.last().produto;
        }
        nota.titulo = titulos_.gravar(t);
    }
    notas_ << nota;
    // Marks the invoice as done; otherwise the next iniciarNota or encerrar would close it again
    // and write a second title.
    aberta_ = Aberta();
}

// To be called once the last client is billed: a standard note's last group has no following
// iniciarNota to close it, and would be left without totals or title. An open invoice without a
// positive gross is let go without closing.
void MonthlyBillingInvoices::encerrar()
{
    if (aberta_.existe && aberta_.bruto > Decimal())
        fecharNota(false);
    aberta_ = Aberta();
}

// Without a standard note, rows of the same due date and series have to be adjacent in `itens`,
// because a group ends as soon as the next row differs; scattered rows would give extra invoices.
// The standard note's branch searches all rows and needs no order.
void MonthlyBillingInvoices::faturar(const Cliente& cliente)
{
    if (cliente.itens.isEmpty())
        return;
    const auto vencimentoDe = [this](const Item& i) { return dataVencimento(i.vencimento, c_.mes, c_.ano); };

    if (cliente.observacao > 0) {
        // One item per due date and contract flag: the group's sum under the
        // standard note's title and lines.
        const Regra regra = conf_.retencao == QStringLiteral("1")   ? Regra::Produto
                            : conf_.retencao == QStringLiteral("2") ? Regra::Cliente
                                                                    : Regra::CompanhiaClienteProduto;
        // Days past the month's end fall on its last day: a group is a due
        // date, not a due day, so it is billed once.
        QSet<QPair<QDate, bool>> faturados;
        for (int i = 0; i < cliente.itens.size(); ++i) {
            const Item& linha = cliente.itens.at(i);
            const QDate vencimento = vencimentoDe(linha);
            if (faturados.contains({vencimento, linha.contrato}))
                continue;
            faturados.insert({vencimento, linha.contrato});
            iniciarNota(cliente, linha, vencimento);
            Decimal soma;
            // Example for April: contract rows of 100 due on day 30 and 250 due on day 31 both
            // fall on April 30 and give one invoice of 350. The taxes are still added row by row,
            // each at its own rates.
            for (const Item& outro : cliente.itens)
                if (outro.contrato == linha.contrato && vencimentoDe(outro) == vencimento) {
                    soma += totalDoItem(outro);
                    somarImpostos(cliente, outro, regra, false);
                }
            // A quantity of 1 at the group's sum makes totalDoItem return that sum. Everything
            // else on the written line, such as the product and the rates, comes from the group's
            // first row.
            Item consolidado = linha;
            consolidado.quantidade = 1;
            consolidado.valorUnitario = soma;
            // Also fills observacoes_, so it has to come before gravarItem, which writes those
            // lines and clears them.
            consolidado.descricao = carregarObservacaoPadrao(cliente.observacao);
            gravarItem(cliente, consolidado);
            aberta_.bruto += soma;
        }
        return;
    }

    // An item limit below the client's rows splits each group every
    // `limiteItens` items; without a limit a group is one invoice.
    const bool dividir = conf_.limiteItens > 0 && conf_.limiteItens < cliente.itens.size();
    for (int i = 0; i < cliente.itens.size(); ++i) {
        const Item& linha = cliente.itens.at(i);
        const QDate vencimento = vencimentoDe(linha);
        // With a limit of 3, seven rows of one group become invoices of 3, 3 and 1 lines: the
        // fourth and seventh rows find the open invoice full, and iniciarNota closes it before
        // opening the next. A limit equal to the number of rows does not split.
        const bool outraNota = !aberta_.existe || aberta_.vencimento != vencimento ||
                               aberta_.serie != serieDoItem(linha) ||
                               (dividir && aberta_.itens >= conf_.limiteItens);
        if (outraNota)
            iniciarNota(cliente, linha, vencimento);
        gravarItem(cliente, linha);
        aberta_.bruto += totalDoItem(linha);
        somarImpostos(cliente, linha, dividir ? Regra::Divisao : Regra::CompanhiaClienteProduto, true);
        // Looks ahead to close the group right here. Left to the next iniciarNota, the invoice
        // would close on its calculated totals, and taxes not marked as withheld would come off
        // the title.
        const bool fimDoGrupo = i + 1 == cliente.itens.size() ||
                                vencimentoDe(cliente.itens.at(i + 1)) != vencimento ||
                                serieDoItem(cliente.itens.at(i + 1)) != aberta_.serie;
        // A split invoice withholds its calculated totals at every close.
        if (fimDoGrupo && aberta_.bruto > Decimal())
            fecharNota(!dividir);
    }
}

}  // namespace kv::finance::recurring
