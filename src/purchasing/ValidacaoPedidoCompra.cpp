/*
 * Checks the fields of a purchase order and of its items against the database and copies the keys
 * and names found back into the caller's struct, so a check both judges and fills. ValidarCampo
 * and ValidarItem pick one check by number. ValidarCabecalho and ValidarGravacaoItem run them in a
 * fixed order and stop at the first refusal, and what earlier checks filled stays in the struct.
 * Lookups go through conexaoLeitura(), while GuardarSomenteProdutosDoFornecedor writes in a unit
 * of work of its own. The remaining functions are lookups of companies, cost centres, prices and
 * product codes.
 */
#include "purchasing/ValidacaoPedidoCompra.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/TDmPedidoCompra.h"

namespace kv::purchasing {

namespace {

// Builds a refusal. A default-constructed Verificacao is the opposite, accepted with no warning,
// which is why passing checks simply return {}.
Verificacao recusa(const QString& texto)
{
    return {false, texto};
}

QString empresaAtual()
{
    return configuracaoEmpresa().CECODEMP;
}

// The product registry may be kept under another company than the current one. EM_PRODUTOCOD
// points to that company and EmpresaDoRegistro gives the code that the CECODEMP conditions on
// PRODUTOS compare with.
QString empresaProdutos()
{
    return EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD);
}

QString empresaFornecedores()
{
    return EmpresaDoRegistro(configuracaoEmpresa().EM_FORNECEDORCOD);
}

// Brings a typed code to the stored form: "7" and "007" both become "00007". Text that is not a
// number comes back trimmed, and a number of more than five digits is not cut.
QString reduzidoCinco(const QString& reduzido)
{
    bool ok = false;
    const int n = reduzido.trimmed().toInt(&ok);
    return ok ? QString::number(n).rightJustified(5, QLatin1Char('0')) : reduzido.trimmed();
}

// The supplier with that reduced code (typed digits padded to five) in the supplier registry company: the
// one already chosen when it has the code, else the first.
QVariantMap fornecedorPorReduzido(const QString& reduzido, int escolhido)
{
    // FO_REDUZIDO need not be unique, so all matches are read. The order by CFCODIGO makes the
    // fallback below the lowest key.
    const QList<QVariantMap> linhas =
        lerLinhas(conexaoLeitura(),
                  QStringLiteral("select CFCODIGO, FO_REDUZIDO, FO_FANTASIA, FO_REGISTRO from FORNECEDORES "
                                 "where FO_REDUZIDO = :R and CECODEMP = :E order by CFCODIGO"),
                  {{"R", reduzidoCinco(reduzido)}, {"E", empresaFornecedores()}});
    // Keeps a repeated check from changing the supplier: if keys 12 and 40 share a code and the
    // order already holds 40, row 40 is returned and not 12.
    for (const QVariantMap& l : linhas)
        if (inteiro(l.value("CFCODIGO")) == escolhido)
            return l;
    return linhas.isEmpty() ? QVariantMap() : linhas.first();
}

// The operation is optional, so a blank code passes before any query. A typed one must exist for
// the current company.
Verificacao operacao(PedidoCompra& p)
{
    if (p.OE_CODIGO.trimmed().isEmpty())
        return {};
    const QVariantMap l = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select OE_REGISTRO, OE_DESCRICAO from OPENTRADA "
                                                  "where OE_CODIGO = :C and CECODEMP = :E order by OE_REGISTRO"),
                                   {{"C", p.OE_CODIGO.trimmed()}, {"E", empresaAtual()}});
    if (l.isEmpty())
        return recusa(QStringLiteral("A Operação informada é inválida!!!"));
    p.OE_REGISTRO = inteiro(l.value("OE_REGISTRO"));
    p.OE_DESCRICAO = texto(l.value("OE_DESCRICAO"));
    return {};
}

// Resolves the supplier from the reduced code, with the order's present CFCODIGO as tie-breaker.
// On success it stores the key, the padded code and the trade name, and may also set the payment
// form.
Verificacao fornecedor(PedidoCompra& p)
{
    if (p.FO_REDUZIDO.trimmed().isEmpty())
        return recusa(QStringLiteral("O Fornecedor deve ser informado!!!"));
    const QVariantMap l = fornecedorPorReduzido(p.FO_REDUZIDO.trimmed(), p.CFCODIGO);
    // A supplier row without a trade name is refused just like a code that finds nothing.
    if (l.isEmpty() || texto(l.value("FO_FANTASIA")).isEmpty()) {
        p.FO_FANTASIA.clear();
        return recusa(QStringLiteral("O Fornecedor informado é inválido!!!"));
    }
    p.CFCODIGO = inteiro(l.value("CFCODIGO"));
    p.FO_REDUZIDO = reduzidoCinco(texto(l.value("FO_REDUZIDO")));
    p.FO_FANTASIA = texto(l.value("FO_FANTASIA"));
    // In FORNECEDORES, FO_REGISTRO is the key of the supplier's payment form. When it is not 0 it
    // replaces the form in the order, and since the header run puts check 2 before check 5, check
    // 5 then looks up the code set here.
    if (const int forma = inteiro(l.value("FO_REGISTRO")); forma != 0) {
        const QVariantMap f = lerLinha(conexaoLeitura(),
                                       QStringLiteral("select FO_CODIGO, FO_DESCRICAO from FORMAPAGTO "
                                                      "where FO_REGISTRO = :R"),
                                       {{"R", forma}});
        p.FO_REGISTRO = forma;
        p.FO_CODIGO = texto(f.value("FO_CODIGO"));
        p.FO_DESCRICAO = texto(f.value("FO_DESCRICAO"));
    }
    return {};
}

// A contact is held by key, 0 meaning none chosen. It must belong to the supplier the reduced code
// resolves to, so a contact left from another supplier is refused.
Verificacao contato(PedidoCompra& p)
{
    if (p.FC_REGISTRO == 0)
        return {};
    // The supplier is looked up again because the header run checks the contact before the
    // supplier, when CFCODIGO may not match the typed code yet.
    const QVariantMap f = fornecedorPorReduzido(p.FO_REDUZIDO.trimmed(), p.CFCODIGO);
    const QVariant nome = f.isEmpty() ? QVariant()
                                      : lerValor(conexaoLeitura(),
                                                 QStringLiteral("select FC_NOME from FORCONTATOS "
                                                                "where FC_REGISTRO = :R and CFCODIGO = :F"),
                                                 {{"R", p.FC_REGISTRO}, {"F", f.value("CFCODIGO")}});
    if (!nome.isValid())
        return recusa(QStringLiteral("O Contato informado é inválido!!!"));
    p.FC_NOME = texto(nome);
    return {};
}

// The buyer is required and its code is compared as a number, so "12" and "0012" find the same
// row. Text that is not a number is refused without a query.
Verificacao comprador(PedidoCompra& p)
{
    const QString codigo = p.CO_CODIGO.trimmed();
    if (codigo.isEmpty())
        return recusa(QStringLiteral("O Comprador deve ser informado!!!"));
    bool ok = false;
    const int numero = codigo.toInt(&ok);
    const QVariantMap l = !ok ? QVariantMap()
                              : lerLinha(conexaoLeitura(),
                                         QStringLiteral("select CO_REGISTRO, CO_DESCRICAO from COMPRADORES "
                                                        "where CO_CODIGO = :C and CECODEMP = :E order by CO_REGISTRO"),
                                         {{"C", numero}, {"E", empresaAtual()}});
    if (l.isEmpty()) {
        p.CO_DESCRICAO.clear();
        return recusa(QStringLiteral("O Comprador informado é inválido!!!"));
    }
    p.CO_REGISTRO = inteiro(l.value("CO_REGISTRO"));
    p.CO_DESCRICAO = texto(l.value("CO_DESCRICAO"));
    // Short codes are padded only once the buyer is found: "12" becomes "0012". Codes of four or
    // more characters stay as typed.
    if (codigo.size() < 4)
        p.CO_CODIGO = QString::number(numero).rightJustified(4, QLatin1Char('0'));
    return {};
}

// The payment form is required. Its lookup has no company condition, unlike those of operation and
// buyer, and the order by FO_REGISTRO settles a repeated code.
Verificacao formaPagamento(PedidoCompra& p)
{
    if (p.FO_CODIGO.trimmed().isEmpty())
        return recusa(QStringLiteral("A Forma de pagto deve ser informada!!!"));
    const QVariantMap l = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select FO_REGISTRO, FO_DESCRICAO from FORMAPAGTO "
                                                  "where FO_CODIGO = :C order by FO_REGISTRO"),
                                   {{"C", p.FO_CODIGO.trimmed()}});
    if (l.isEmpty()) {
        p.FO_DESCRICAO.clear();
        return recusa(QStringLiteral("A  Forma de pagto informado é inválida!!!"));
    }
    p.FO_REGISTRO = inteiro(l.value("FO_REGISTRO"));
    p.FO_DESCRICAO = texto(l.value("FO_DESCRICAO"));
    return {};
}

// A blank company passes. A filled one is compared as text after trimming only, so "1" is not
// turned into "0001" here; EmpresaPorCodigo does the match by number.
Verificacao filial(PedidoCompra& p)
{
    if (p.CECODEMP.trimmed().isEmpty())
        return {};
    const QVariant razao = lerValor(conexaoLeitura(),
                                    QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :E"),
                                    {{"E", p.CECODEMP.trimmed()}});
    if (!razao.isValid())
        return recusa(QStringLiteral("A Filial informada é invalida!!!"));
    p.EM_RAZAO = texto(razao);
    return {};
}

// Optional like the operation: a blank code passes, while a typed one must exist and gives the
// order its address key and short name.
Verificacao entrega(PedidoCompra& p)
{
    if (p.EG_CODIGO.trimmed().isEmpty())
        return {};
    const QVariantMap l = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select EG_REGISTRO, EG_APELIDO from EMP_EDENTREGA "
                                                  "where EG_CODIGO = :C order by EG_REGISTRO"),
                                   {{"C", p.EG_CODIGO.trimmed()}});
    if (l.isEmpty())
        return recusa(QStringLiteral("O Local de entrega informado é invalido!!!"));
    p.EG_REGISTRO = inteiro(l.value("EG_REGISTRO"));
    p.EG_APELIDO = texto(l.value("EG_APELIDO"));
    return {};
}

// Looked up by key, not by a typed code; 0 means no billing address was chosen and passes.
Verificacao cobranca(PedidoCompra& p)
{
    if (p.EC_REGISTRO == 0)
        return {};
    const QVariant apelido = lerValor(conexaoLeitura(),
                                      QStringLiteral("select EC_APELIDO from EMP_COBRANCA where EC_REGISTRO = :R"),
                                      {{"R", p.EC_REGISTRO}});
    if (!apelido.isValid())
        return recusa(QStringLiteral("O Endereço de cobrança informado é invalido!!!"));
    p.EC_APELIDO = texto(apelido);
    return {};
}

// Never refuses. On an insertion, a number of 0 or less is replaced by the next one without a
// word. One already in ORDCOMPRA is replaced too, but with a warning: if 120 is taken and the next
// is 345, the order leaves with 345, accepted, and the text announces the change. Outside an
// insertion the number is left alone, since the order's own row would count as a match.
Verificacao numero(PedidoCompra& p, bool insercao)
{
    if (!insercao)
        return {};
    if (p.OC_CODIGO <= 0) {
        p.OC_CODIGO = TDmPedidoCompra::ProximoNumeroPedido();
        return {};
    }
    if (lerValor(conexaoLeitura(), QStringLiteral("select first 1 1 from ORDCOMPRA where OC_CODIGO = :N"),
                 {{"N", p.OC_CODIGO}})
            .isValid()) {
        p.OC_CODIGO = TDmPedidoCompra::ProximoNumeroPedido();
        return {true, QStringLiteral("Pedido já existente com esse Número!!! O próximo numero sequencial será:") +
                          NumeroSeisDigitos(p.OC_CODIGO)};
    }
    return {};
}

}  // namespace

// A code outside 1 to 9 is accepted without a warning. The order may be changed even when the
// result is a refusal.
Verificacao ValidarCampo(int codigo, PedidoCompra& p, bool insercao)
{
    switch (codigo) {
    case 1: return operacao(p);
    case 2: return fornecedor(p);
    case 3: return contato(p);
    case 4: return comprador(p);
    case 5: return formaPagamento(p);
    case 6: return filial(p);
    case 7: return entrega(p);
    case 8: return cobranca(p);
    case 9: return numero(p, insercao);
    default: return {};
    }
}

// Returns the code of the refusing check, so the caller can tell which field it concerns. A result
// of 0 can still come with text in `aviso`.
int ValidarCabecalho(PedidoCompra& p, bool insercao, QString& aviso)
{
    aviso.clear();
    // The number comes last, so a new one is drawn only after the other checks have passed.
    for (const int codigo : {1, 4, 3, 2, 5, 6, 7, 8, 9}) {
        const Verificacao v = ValidarCampo(codigo, p, insercao);
        // Each round overwrites the text, so a warning that comes with an acceptance survives only
        // from the last check. Check 9 is the one that gives such a warning.
        aviso = v.aviso;
        if (!v.aceito)
            return codigo;
    }
    return 0;
}

// Stored codes are text, so the companies are read and compared as integers here instead of in the
// query. Typed text that is not a number gives an empty map.
QVariantMap EmpresaPorCodigo(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return {};
    // An empty stored code converts to 0, and without the second test a typed "0" would match it.
    for (const QVariantMap& l : lerLinhas(conexaoLeitura(), QStringLiteral("select CECODEMP, EM_RAZAO from EMPRESAS")))
        if (texto(l.value("CECODEMP")).toInt() == n && !texto(l.value("CECODEMP")).isEmpty())
            return {{"CECODEMP", texto(l.value("CECODEMP"))}, {"EM_RAZAO", texto(l.value("EM_RAZAO"))}};
    return {};
}

// DE_CODIGO is compared as a number, so "7" and "007" name the same cost centre. The requisition's
// item check 3 uses this lookup too.
QVariantMap CentroCustoDoItem(const QString& codigo)
{
    bool ok = false;
    const int numero = codigo.trimmed().toInt(&ok);
    if (!ok)
        return {};
    return lerLinha(conexaoLeitura(),
                    QStringLiteral("select DE_REGISTRO, DE_DESCRICAO from DEPARTAMENTOS "
                                   "where DE_CODIGO = :C and CECODEMP = :E"),
                    {{"C", numero}, {"E", EmpresaDoRegistro(configuracaoEmpresa().EM_DEPARTAMENTOCOD)}});
}

// Checks 1 and 4 split the product rule: 1 lets a blank code pass and looks up a filled one, 4
// refuses the blank. A dialog can thus check the field alone without demanding it, while the save
// demands it.
Verificacao ValidarItem(int codigo, ItemPedidoCompra& item, const TSetaCampo& campo)
{
    switch (codigo) {
    case 1: {
        if (item.IT_PRODUTO.trimmed().isEmpty())
            return {};
        // A column name cannot be a bound parameter, so it is placed in the statement text while
        // the values are bound. With no column configured the statement would be malformed, so the
        // product counts as not found. The item's type must match as well as its code.
        const QVariantMap l =
            campo.CampoProduto.isEmpty()
                ? QVariantMap()
                : lerLinha(conexaoLeitura(),
                           QStringLiteral("select PR_REGISTRO, PR_DESCRICAO, PR_UNDVENDA, PR_ALQIPI, PR_ALIQIPICOMP "
                                          "from PRODUTOS where %1 = :C and PR_TIPO = :T and CECODEMP = :E "
                                          "order by PR_REGISTRO")
                               .arg(campo.CampoProduto),
                           {{"C", item.IT_PRODUTO.trimmed()}, {"T", item.OC_TIPO}, {"E", empresaProdutos()}});
        if (l.isEmpty()) {
            item.IT_PRODUTO.clear();
            return recusa(QStringLiteral("O Produto informado é inválido!!!"));
        }
        // Description and unit are replaced by the registry's each time check 1 succeeds,
        // including the run made by the save.
        item.IT_DESCRICAO = texto(l.value("PR_DESCRICAO"));
        item.PR_DESCRICAO = item.IT_DESCRICAO;
        item.PR_REGISTRO = inteiro(l.value("PR_REGISTRO"));
        item.OC_UNIDADE = texto(l.value("PR_UNDVENDA"));
        item.PR_UNDVENDA = item.OC_UNIDADE;
        // The purchase rate is only a default: with 5 in the registry, an item rate of 0 becomes 5
        // and a rate of 3 stays 3.
        const Decimal ipiCompra = decimal(l.value("PR_ALIQIPICOMP"));
        if (ipiCompra.sign() > 0 && item.IT_ALIQIPI.isZero())
            item.IT_ALIQIPI = ipiCompra;
        // A product with no earlier purchase keeps a price of 0 here, which check 3 then refuses
        // on save.
        if (item.IT_VLRUNITARIO.isZero())
            item.IT_VLRUNITARIO = UltimoPrecoCompra(item.PR_REGISTRO);
        return {};
    }
    case 2:
        if (item.IT_QUANTIDADE.isZero())
            return recusa(QStringLiteral("A Quantidade deve ser informado!!!"));
        return {};
    case 3:
        if (item.IT_VLRUNITARIO.isZero())
            return recusa(QStringLiteral("O Valor unitário deve ser informado!!!"));
        return {};
    case 4:
        if (item.IT_PRODUTO.trimmed().isEmpty())
            return recusa(QStringLiteral("O Produto deve ser informado!!!"));
        return {};
    default: return {};
    }
}

// Check 1 must run before 3, because it may fill the unit price that 3 requires. A blank product
// passes check 1 and is reported only by 4, after quantity and price. The total is set only when
// all four pass, so a refused item keeps its former total.
int ValidarGravacaoItem(ItemPedidoCompra& item, const TSetaCampo& campo, QString& aviso)
{
    for (const int codigo : {1, 2, 3, 4}) {
        const Verificacao v = ValidarItem(codigo, item, campo);
        aviso = v.aviso;
        if (!v.aceito)
            return codigo;
    }
    item.IT_VLRTOTAL = item.Total();
    return 0;
}

// Zero stands for "not filled in". A value already present, typed or computed earlier, is kept
// even if the rate has changed since.
void AtualizarValorIpi(ItemPedidoCompra& item)
{
    if (item.IT_VLRIPI.isZero())
        item.IT_VLRIPI = ValorIpi(item.IT_QUANTIDADE, item.IT_VLRUNITARIO, item.IT_ALIQIPI);
}

// Undated invoices rank behind dated ones through "nulls last". If invoices 10 and 11 share the
// latest date, 11 wins, and within it the line with the lowest IT_NUMERO.
Decimal UltimoPrecoCompra(int prRegistro)
{
    return decimal(lerValor(conexaoLeitura(),
                            QStringLiteral("select first 1 i.IT_VLRUNITARIO from NOTAENTRADAITENS i "
                                           "join NOTAENTRADA n on n.NF_REGISTRO = i.NF_REGISTRO "
                                           "where i.PR_REGISTRO = :P "
                                           "order by n.NF_DTAENTRADA desc nulls last, n.NF_REGISTRO desc, "
                                           "i.IT_NUMERO"),
                            {{"P", prRegistro}}));
}

// Anything other than "S", including a company without a CODIGOS row, reads as false.
bool SomenteProdutosDoFornecedor(const QString& empresa)
{
    return texto(lerValor(conexaoLeitura(),
                          QStringLiteral("select CO_PRODFORN from CODIGOS where CECODEMP = :E order by CO_REGISTRO"),
                          {{"E", empresa}})) == QLatin1String("S");
}

// Updates every CODIGOS row of the company, so the reader above finds the new value whichever row
// it takes. It is an update only: a company with no row stores nothing.
void GuardarSomenteProdutosDoFornecedor(const QString& empresa, bool somente)
{
    db::UnitOfWork work;
    escrever(work, QStringLiteral("update CODIGOS set CO_PRODFORN = :S where CECODEMP = :E"),
             {{"S", somente ? QStringLiteral("S") : QStringLiteral("N")}, {"E", empresa}});
    work.commit();
}

// Builds the LIKE pattern from the uppercased text: "para" gives "PARA%", or "%PARA%" with
// `conteudo`. Blank text leaves only wildcards and lists all the supplier's products that have a
// description. The distinct is needed because a product appears on one invoice line per delivery.
QList<QVariantMap> ProdutosDoFornecedor(int cfcodigo, const QString& textoBusca, bool conteudo)
{
    const QString padrao = (conteudo ? QStringLiteral("%") : QString()) + textoBusca.toUpper() + QStringLiteral("%");
    return lerLinhas(conexaoLeitura(),
                     QStringLiteral("select distinct PR.* from PRODUTOS PR "
                                    "join NOTAENTRADAITENS I on I.PR_REGISTRO = PR.PR_REGISTRO "
                                    "where I.NF_REGISTRO in (select N.NF_REGISTRO from NOTAENTRADA N "
                                    "where N.CFCODIGO = :F) and PR.PR_DESCRICAO like :D "
                                    "order by PR.PR_DESCRICAO"),
                     {{"F", cfcodigo}, {"D", padrao}});
}

// Goes from PR_CODIGO to the purchases column, the opposite direction to RegistroDoProduto. With
// no column configured or a blank code it returns empty without a query.
QString CodigoCompraDoProduto(const QString& prCodigo, const TSetaCampo& campo)
{
    if (campo.CampoProduto.isEmpty() || prCodigo.trimmed().isEmpty())
        return {};
    return texto(lerValor(conexaoLeitura(),
                          QStringLiteral("select %1 from PRODUTOS where PR_CODIGO = :C and CECODEMP = :E "
                                         "order by PR_REGISTRO")
                              .arg(campo.CampoProduto),
                          {{"C", prCodigo.trimmed()}, {"E", empresaProdutos()}}));
}

// Matches code, type and registry company as ValidarItem's check 1 does, so a code that exists
// only under another type gives 0.
int RegistroDoProduto(const QString& codigo, const QString& tipo, const TSetaCampo& campo)
{
    if (campo.CampoProduto.isEmpty() || codigo.trimmed().isEmpty())
        return 0;
    return inteiro(lerValor(conexaoLeitura(),
                            QStringLiteral("select PR_REGISTRO from PRODUTOS where %1 = :C and PR_TIPO = :T "
                                           "and CECODEMP = :E order by PR_REGISTRO")
                                .arg(campo.CampoProduto),
                            {{"C", codigo.trimmed()}, {"T", tipo}, {"E", empresaProdutos()}}));
}

}  // namespace kv::purchasing
