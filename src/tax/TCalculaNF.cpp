/*
 * Computes the taxes of one item and keeps the header totals in step, through the field names in
 * campos_. CarregarProduto copies the product into the current item and calls CalcularItem, which
 * sets the subtotal and then applies the IPI and ICMS rules. AtualizarTotais is called around an
 * item's change: it remembers the old amounts first and later moves the header by the difference.
 * Nothing is posted here.
 */
#include "tax/TCalculaNF.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "tax/TaxRounding.h"

namespace kv::tax {

// By their use below, it names belong to the item row, pv to the header, pr to the product, and
// ipi and icms to the two tax tables. Blanking a name here drops the work that needs it without an
// error.
CamposCalculaNF CamposCalculaNF::pedidoVendas()
{
    CamposCalculaNF c;
    c.ipiCodigo = QStringLiteral("Rti_Codigo");
    c.icmsCodigo = QStringLiteral("Rtc_Codigo");
    c.icmsTipo = QStringLiteral("RTC_TIPO");
    c.prVenda = QStringLiteral("PR_VlrVenda");
    c.prAlqIpi = QStringLiteral("PR_ALQIPI");
    c.prRtIpi = QStringLiteral("RTI_CODIGO");
    c.prRtIcms = QStringLiteral("RTC_CODIGO");
    c.prUnidade = QStringLiteral("PR_UNDVENDA");
    c.prDescricao = QStringLiteral("PR_Descricao");
    c.prComplemento = QStringLiteral("PR_COMPL_DESCR");
    c.itProduto = QStringLiteral("IT_PRODUTO");
    c.itUnidade = QStringLiteral("IT_Unidade");
    c.itDescricao = QStringLiteral("IT_Descricao");
    c.itComplemento = QStringLiteral("IT_COMPL_DESCR");
    c.itQuantidade = QStringLiteral("IT_Quantidade");
    c.itRtIpi = QStringLiteral("It_RTIPI");
    c.itRtIcms = QStringLiteral("It_RTICMS");
    c.itRtIcmsTipo = QStringLiteral("IT_RTICMSTIPO");
    c.itAlqIpi = QStringLiteral("It_ALQIPI");
    c.itBaseIpi = QStringLiteral("It_VlrBaseIPI");
    c.itIpi = QStringLiteral("It_VlrIPI");
    c.itIsentasIpi = QStringLiteral("It_VlrISENTASIPI");
    c.itOutrasIpi = QStringLiteral("It_VlrOUTRASIPI");
    c.itAlqIcms = QStringLiteral("It_ALQICMS");
    c.itIcms = QStringLiteral("It_VlrICMS");
    c.itIsentasIcms = QStringLiteral("It_VlrISENTAS");
    c.itOutrasIcms = QStringLiteral("It_VlrOUTRAS");
    c.itUnitario = QStringLiteral("It_VlrUNITARIO");
    c.itSubtotal = QStringLiteral("It_VlrSUBTOTAL");
    c.pvFrete = QStringLiteral("Pv_FRETE");
    c.pvVlrFrete = QStringLiteral("Pv_VlrFRETE");
    c.pvSeguro = QStringLiteral("Pv_VlrSEGURO");
    c.pvOutrasDesp = QStringLiteral("Pv_VlrOUTRASDESP");
    c.pvSubtotal = QStringLiteral("Pv_VlrSUBTOTAL");
    c.pvTotal = QStringLiteral("Pv_VlrTOTALNF");
    c.pvBaseIpi = QStringLiteral("Pv_VlrBASEIPI");
    c.pvIpi = QStringLiteral("Pv_VlrIPI");
    c.pvIsentasIpi = QStringLiteral("Pv_VlrISENTASIPI");
    c.pvOutrasIpi = QStringLiteral("Pv_VlrOUTRASIPI");
    c.pvBaseIcms = QStringLiteral("Pv_VlrBASEICMS");
    c.pvIcms = QStringLiteral("Pv_VlrICMS");
    c.pvIsentasIcms = QStringLiteral("Pv_VlrISENTASICMS");
    c.pvOutrasIcms = QStringLiteral("Pv_VlrOUTRASICMS");
    return c;
}

// Neither opens nor positions anything: header, item and product must be on their rows before the
// methods run. Only ipi_ is opened on demand.
TCalculaNF::TCalculaNF(db::DataSet& cabecalho, db::DataSet& itens, db::DataSet& ipi, db::DataSet& icms,
                       db::DataSet& produtos, CamposCalculaNF campos)
    : cabecalho_(cabecalho), itens_(itens), ipi_(ipi), icms_(icms), produtos_(produtos),
      campos_(std::move(campos))
{
}

Decimal TCalculaNF::itemValue(const QString& field) const
{
    return field.isEmpty() ? Decimal() : itens_.field(field).asDecimal();
}

// The last write decides the lock: writing the field again without lock releases it. Names are
// upper-cased so that It_VlrIPI and IT_VLRIPI share one entry in locked_.
void TCalculaNF::setItem(const QString& field, const QVariant& value, bool lock)
{
    if (field.isEmpty())
        return;
    itens_.setValue(field, value);
    if (lock)
        locked_.insert(field.toUpper());
    else
        locked_.remove(field.toUpper());
}

// Passed as text, so the amount does not go through a binary floating-point number.
void TCalculaNF::setItem(const QString& field, const Decimal& value, bool lock)
{
    setItem(field, QVariant(value.toString()), lock);
}

// Yes throws, which also skips the remaining steps of CalcularItem and CarregarProduto and leaves
// the item's edit pending; No cancels that edit and returns. It never returns true.
bool TCalculaNF::askToContinue(const QString& first)
{
    MessageRequest request;
    request.kind = MessageKind::Question;
    request.caption = PegarNomeModulo();
    request.text = first + QStringLiteral("\nDeseja Continuar ?");
    request.buttons = {MessageButton::Yes, MessageButton::No};
    request.defaultButton = MessageButton::No;
    if (MessageService::show(request) == MessageButton::Yes)
        throw TributacaoNaoEncontrada();
    itens_.cancel();
    return false;
}

void TCalculaNF::CarregarProduto()
{
    const CamposCalculaNF& c = campos_;
    if (c.itProduto.isEmpty())
        return;
    if (!c.itUnitario.isEmpty() && !c.prVenda.isEmpty())
        setItem(c.itUnitario, produtos_.field(c.prVenda).asDecimal());
    if (ipiDoProduto && !c.itAlqIpi.isEmpty() && !c.prAlqIpi.isEmpty())
        setItem(c.itAlqIpi, produtos_.field(c.prAlqIpi).asDecimal(), true);
    if (!c.prRtIpi.isEmpty())
        setItem(c.itRtIpi, produtos_.field(c.prRtIpi).asString());
    if (!c.prRtIcms.isEmpty())
        setItem(c.itRtIcms, produtos_.field(c.prRtIcms).asString());
    // A first value for the item; the ICMS rule applied later sets it to zero for types 2 and 3.
    setItem(c.itAlqIcms, aliquotaIcms);
    if (!c.prUnidade.isEmpty())
        setItem(c.itUnidade, produtos_.field(c.prUnidade).asString());
    if (!c.prDescricao.isEmpty())
        setItem(c.itDescricao, produtos_.field(c.prDescricao).asString());
    if (!c.prComplemento.isEmpty())
        setItem(c.itComplemento, produtos_.field(c.prComplemento).asString());
    // Needs the price, rate and codes written above, since the subtotal and both tax steps read
    // them back from the item.
    CalcularItem(itemValue(c.itQuantidade));
    // CalcularItem skips an empty IPI code and only pads a short one, so this pass follows up: an
    // empty code becomes "001", and one just padded from "1" to "001" now gets its amounts.
    if (!c.itRtIpi.isEmpty())
        AplicarTributacaoIPI(itens_.field(c.itRtIpi).asString());
    if (!c.itRtIcms.isEmpty())
        AplicarTributacaoICMS(itens_.field(c.itRtIcms).asString());
}

void TCalculaNF::CalcularItem(const Decimal& quantidade)
{
    const CamposCalculaNF& c = campos_;
    if (!c.itSubtotal.isEmpty() && !c.itUnitario.isEmpty())
        setItem(c.itSubtotal, itemValue(c.itUnitario) * quantidade);
    // Left alone while empty, because AplicarTributacaoIPI would write "001" into it.
    if (!c.itRtIpi.isEmpty()) {
        const QString situacao = itens_.field(c.itRtIpi).asString();
        if (!situacao.isEmpty())
            AplicarTributacaoIPI(situacao);
    }
    // At quantity zero the ICMS rule is not looked up, so no missing-rule question comes from
    // here.
    if (!quantidade.isZero() && !c.itRtIcms.isEmpty())
        AplicarTributacaoICMS(itens_.field(c.itRtIcms).asString());
}

// Three characters are taken as a finished code and applied; anything else is only normalised into
// the item, "12" to "012", and the amounts wait for a call with the new code.
void TCalculaNF::AplicarTributacaoIPI(const QString& situacao)
{
    const CamposCalculaNF& c = campos_;
    if (c.itRtIpi.isEmpty())
        return;
    const QString code = situacao.trimmed();
    if (code.size() == 3) {
        if (!ipi_.isOpen())
            ipi_.open();
        if (!ipi_.locate(c.ipiCodigo, code, {.caseInsensitive = true})) {
            askToContinue(QStringLiteral("Rotina de Tributação de IPI não Encontrada."));
            return;
        }
        // Cleared first so that a change of code leaves the subtotal in one of the three only:
        // 200.00 goes to the base under 001, to isentas under 002 and to outras under 003. Another
        // code found in the table leaves all three at zero.
        setItem(c.itBaseIpi, Decimal(), true);
        setItem(c.itIsentasIpi, Decimal(), true);
        setItem(c.itOutrasIpi, Decimal(), true);
        const Decimal subtotal = itemValue(c.itSubtotal);
        if (code == QLatin1String("001")) {
            setItem(c.itBaseIpi, subtotal, true);
            if (!c.itIpi.isEmpty() && !c.itSubtotal.isEmpty() && !c.itAlqIpi.isEmpty())
                setItem(c.itIpi, percentOf(subtotal, itemValue(c.itAlqIpi)), true);
        } else if (code == QLatin1String("002")) {
            setItem(c.itIsentasIpi, subtotal, true);
        } else if (code == QLatin1String("003")) {
            setItem(c.itOutrasIpi, subtotal, true);
        }
    } else if (!code.isEmpty()) {
        bool ok = false;
        const int number = code.toInt(&ok);
        setItem(c.itRtIpi, ok ? StrZero(number, 3) : code);
    } else {
        setItem(c.itRtIpi, QStringLiteral("001"));
    }
}

// Sets the item's rate and type from its code, not the ICMS amount. Unlike IPI, an empty code
// stays empty, and a closed table is not opened but counts as a missing rule.
void TCalculaNF::AplicarTributacaoICMS(const QString& situacao)
{
    const CamposCalculaNF& c = campos_;
    if (c.itRtIcms.isEmpty())
        return;
    const QString code = situacao.trimmed();
    if (code.size() == 3) {
        if (!icms_.isOpen() || !icms_.locate(c.icmsCodigo, code, {.caseInsensitive = true})) {
            askToContinue(QStringLiteral("Rotina de Tributação do ICMS não Encontrada."));
            return;
        }
        const QString tipo = icms_.field(c.icmsTipo).asString();
        const bool semIcms = tipo == QLatin1String("2") || tipo == QLatin1String("3");
        setItem(c.itAlqIcms, semIcms ? Decimal() : aliquotaIcms);
        setItem(c.itRtIcmsTipo, tipo);
    } else if (!code.isEmpty()) {
        bool ok = false;
        const int number = code.toInt(&ok);
        setItem(c.itRtIcms, ok ? StrZero(number, 3) : code);
    }
}

// Expected order: 1 for a new item or 2 for an existing one before its values change, then 3; 4
// takes the current item out. With 500 in the header, an item going from 100 to 130 gives 500 -
// 100 + 130 = 530, and a new one of 130 gives 630. Operation 3 does not renew lembrado_, so
// repeating it without another 2 would subtract the old 100 twice.
void TCalculaNF::AtualizarTotais(int operacao)
{
    const CamposCalculaNF& c = campos_;
    struct Pair {
        QString header;
        QString item;
        Decimal Lembrado::*remembered;
    };
    const Pair pairs[] = {
        {c.pvBaseIcms, c.itSubtotal, &Lembrado::baseIcms},
        {c.pvBaseIpi, c.itBaseIpi, &Lembrado::baseIpi},
        {c.pvIcms, c.itIcms, &Lembrado::icms},
        {c.pvIsentasIcms, c.itIsentasIcms, &Lembrado::isentasIcms},
        {c.pvOutrasIcms, c.itOutrasIcms, &Lembrado::outrasIcms},
        {c.pvIpi, c.itIpi, &Lembrado::ipi},
        {c.pvIsentasIpi, c.itIsentasIpi, &Lembrado::isentasIpi},
        {c.pvOutrasIpi, c.itOutrasIpi, &Lembrado::outrasIpi},
        {c.pvSubtotal, c.itSubtotal, &Lembrado::subtotal},
    };
    switch (operacao) {
    case 1:
        lembrado_ = Lembrado{};
        return;
    case 2:
        for (const Pair& p : pairs)
            if (!p.item.isEmpty())
                lembrado_.*p.remembered = itemValue(p.item);
        if (!c.itRtIpi.isEmpty())
            lembrado_.rtIpi = itens_.field(c.itRtIpi).asString();
        if (!c.itRtIcms.isEmpty())
            lembrado_.rtIcms = itens_.field(c.itRtIcms).asString();
        return;
    case 3:
    case 4:
        for (const Pair& p : pairs) {
            if (p.header.isEmpty() || p.item.isEmpty())
                continue;
            const Decimal current = cabecalho_.field(p.header).asDecimal();
            const Decimal item = itemValue(p.item);
            cabecalho_.setValue(p.header,
                                operacao == 3 ? current - lembrado_.*p.remembered + item : current - item);
        }
        // Comes after the loop because the total reads the IPI and subtotal just updated.
        applyTotals();
        return;
    default:
        return;
    }
}

// Rebuilds the total from the header fields rather than adjusting it. With IPI 10, subtotal 200,
// freight 15 and insurance 5 it is 230 when the pvFrete field holds exactly "N", and 210 for any
// other value.
void TCalculaNF::applyTotals()
{
    const CamposCalculaNF& c = campos_;
    if (c.pvFrete.isEmpty() || c.pvTotal.isEmpty())
        return;
    auto header = [this](const QString& field) {
        return field.isEmpty() ? Decimal() : cabecalho_.field(field).asDecimal();
    };
    Decimal total = header(c.pvIpi) + header(c.pvSubtotal);
    if (cabecalho_.field(c.pvFrete).asString() == QLatin1String("N"))
        total += header(c.pvVlrFrete) + header(c.pvSeguro) + header(c.pvOutrasDesp);
    cabecalho_.setValue(c.pvTotal, total);
}

}  // namespace kv::tax
