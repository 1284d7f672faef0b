/*
 * Checks the header and items of a material requisition, filling in the names and keys found, with
 * the same numbered scheme and Verificacao result as the purchase order checks. A code or key that
 * finds nothing is cleared together with its dependent fields, so no stale key remains beside a
 * refused entry. ValidarCabecalhoRequisicao and ValidarGravacaoItemRequisicao run the checks in
 * ascending order and stop at the first refusal. The functions at the end answer separate
 * questions about repeated products, inactive products and the length of an item's note.
 */
#include "purchasing/ValidacaoRequisicao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "purchasing/LeituraCompras.h"

namespace kv::purchasing {

namespace {

// Takes a UTF-8 literal and decodes it explicitly, because the messages contain accented letters.
Verificacao recusa(const char* texto)
{
    return {false, QString::fromUtf8(texto)};
}

// The result must be tested before `n` is used: a failed conversion leaves 0 there, which looks
// like a real number.
bool numeroDoTexto(const QString& texto, int& n)
{
    bool ok = false;
    n = texto.trimmed().toInt(&ok);
    return ok;
}

// The requester is held by key, 0 meaning none. An unknown key is reset to 0, so a second run
// reports it as missing, not as invalid.
Verificacao solicitante(RequisicaoMaterial& r)
{
    if (r.US_REGISTRO == 0)
        return recusa("O Solicitante deve ser informado!");
    const QVariant nome =
        lerValor(conexaoLeitura(), QStringLiteral("select US_NOME from USUARIOS where US_REGISTRO = :U"),
                 {{"U", r.US_REGISTRO}});
    if (!nome.isValid()) {
        r.US_REGISTRO = 0;
        r.US_NOME.clear();
        return recusa("O Solicitante informado é inválido!");
    }
    r.US_NOME = texto(nome);
    return {};
}

// The reason's code is compared as a number; text that is not one skips the query and is refused
// as invalid.
Verificacao motivo(RequisicaoMaterial& r)
{
    const QString codigo = r.MR_CODIGO.trimmed();
    if (codigo.isEmpty())
        return recusa("O Motivo deve ser informado!");
    int numero = 0;
    const QVariantMap l =
        !numeroDoTexto(codigo, numero)
            ? QVariantMap()
            : lerLinha(conexaoLeitura(),
                       QStringLiteral("select MR_REGISTRO, MR_DESCRICAO from MOTIVO_REQUISICAO "
                                      "where MR_CODIGO = :C order by MR_REGISTRO"),
                       {{"C", numero}});
    if (l.isEmpty()) {
        r.MR_CODIGO.clear();
        r.MR_REGISTRO = 0;
        r.MR_DESCRICAO.clear();
        return recusa("O Motivo informado é inválido!");
    }
    r.MR_REGISTRO = inteiro(l.value("MR_REGISTRO"));
    r.MR_DESCRICAO = texto(l.value("MR_DESCRICAO"));
    // The code is put in its display form only after the lookup succeeded, since a refusal clears
    // it instead.
    r.MR_CODIGO = codigoQuatroDigitos(codigo);
    return {};
}

Verificacao filial(RequisicaoMaterial& r)
{
    const QString codigo = r.CECODEMP.trimmed();
    if (codigo.isEmpty())
        return recusa("A Empresa deve ser informada!");
    // The company is matched as text, so the code must be normalised before the query; the
    // normalised form also stays in the requisition.
    r.CECODEMP = codigoQuatroDigitos(codigo);
    const QVariant razao =
        lerValor(conexaoLeitura(), QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :E"),
                 {{"E", r.CECODEMP}});
    if (!razao.isValid()) {
        r.CECODEMP.clear();
        r.EM_RAZAO.clear();
        return recusa("A Empresa informada é inválida!");
    }
    r.EM_RAZAO = texto(razao);
    return {};
}

}  // namespace

// Codes 1 to 5 are the header's checks, and any other code is accepted. The two dates only need to
// be valid; the other three checks query the database and write to the requisition.
Verificacao ValidarRequisicao(int codigo, RequisicaoMaterial& r)
{
    switch (codigo) {
    case 1:
        return r.RQ_DTSOLITICAO.isValid() ? Verificacao{} : recusa("A Data solicitada deve ser informada!");
    case 2:
        return r.RQ_DTENTREGA.isValid() ? Verificacao{} : recusa("A Data entrega deve ser informada!");
    case 3:
        return solicitante(r);
    case 4:
        return motivo(r);
    case 5:
        return filial(r);
    default:
        return {};
    }
}

// Unlike the order's header run, `aviso` is filled only on a refusal and is empty whenever the
// result is 0.
int ValidarCabecalhoRequisicao(RequisicaoMaterial& r, QString& aviso)
{
    for (int codigo = 1; codigo <= 5; ++codigo) {
        const Verificacao v = ValidarRequisicao(codigo, r);
        if (!v.aceito) {
            aviso = v.aviso;
            return codigo;
        }
    }
    aviso.clear();
    return 0;
}

// Here check 1 itself refuses a blank product, whereas the order item leaves that to its check 4.
// The lookup has no condition on the product type.
Verificacao ValidarItemRequisicao(int codigo, ItemRequisicao& item, const TSetaCampo& campo)
{
    switch (codigo) {
    case 1: {
        if (item.CHAVE.trimmed().isEmpty())
            return recusa("O Produto deve ser informado!");
        // Without a configured column the search falls back to PR_CODIGO, so the statement has a
        // column to compare.
        const QString coluna = campo.NomeCampo().isEmpty() ? QStringLiteral("PR_CODIGO") : campo.NomeCampo();
        // The column comes from the program's own mapping, never from input.
        // A code two companies share names the product of the company that
        // keeps the current one's products, as the product search lists.
        const QVariantMap l = lerLinha(
            conexaoLeitura(),
            QStringLiteral("select PR_REGISTRO, PR_DESCRICAO, PR_UNDVENDA, PR_TIPO "
                           "from PRODUTOS where %1 = :C and CECODEMP = :E order by PR_REGISTRO")
                .arg(coluna),
            {{"C", item.CHAVE.trimmed()}, {"E", EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD)}});
        if (l.isEmpty()) {
            item.CHAVE.clear();
            item.PR_REGISTRO = 0;
            item.PR_DESCRICAO.clear();
            item.PR_UNDVENDA.clear();
            return recusa("O Produto informado é inválido!");
        }
        item.PR_REGISTRO = inteiro(l.value("PR_REGISTRO"));
        item.PR_DESCRICAO = texto(l.value("PR_DESCRICAO"));
        item.PR_UNDVENDA = texto(l.value("PR_UNDVENDA"));
        return {};
    }
    case 2:
        // Tests the flag and not the amount, so a quantity of zero passes when the flag is set.
        return item.quantidadeInformada ? Verificacao{} : recusa("A Quantidade deve ser informada!");
    case 3: {
        // The cost centre is optional. Blanking it must also drop the key and description of an
        // earlier choice, or the item would keep pointing to that cost centre.
        if (item.DE_CODIGO.trimmed().isEmpty()) {
            item.DE_REGISTRO = 0;
            item.DE_DESCRICAO.clear();
            return {};
        }
        const QVariantMap l = CentroCustoDoItem(item.DE_CODIGO);
        if (l.isEmpty()) {
            item.DE_CODIGO.clear();
            item.DE_REGISTRO = 0;
            item.DE_DESCRICAO.clear();
            return recusa("O Centro de custo informado é inválido!");
        }
        item.DE_REGISTRO = inteiro(l.value("DE_REGISTRO"));
        item.DE_DESCRICAO = texto(l.value("DE_DESCRICAO"));
        return {};
    }
    default:
        return {};
    }
}

// Covers product and quantity only. The cost centre, check 3, is not run here, so its key and
// description stay as the item brings them.
int ValidarGravacaoItemRequisicao(ItemRequisicao& item, const TSetaCampo& campo, QString& aviso)
{
    for (int codigo : {1, 2}) {
        const Verificacao v = ValidarItemRequisicao(codigo, item, campo);
        if (!v.aceito) {
            aviso = v.aviso;
            return codigo;
        }
    }
    aviso.clear();
    return 0;
}

// Adds one message per matching item: if items 1 and 2 hold product 50, a new item 3 with product
// 50 gets two. Comparing IT_ITEM keeps an edited item from matching itself, and items with no
// product key are skipped.
QStringList AvisosProdutoRepetido(const RequisicaoMaterial& r, const ItemRequisicao& novo)
{
    QStringList avisos;
    for (const ItemRequisicao& i : r.itens)
        if (i.IT_ITEM != novo.IT_ITEM && i.PR_REGISTRO != 0 && i.PR_REGISTRO == novo.PR_REGISTRO)
            avisos << QString::fromUtf8("Produto já existente nessa requisição!!!");
    return avisos;
}

// Uses the same column choice as check 1 of the item. A code that finds no row gives false, just
// as an active product does.
bool ProdutoInativo(const QString& codigo, const TSetaCampo& campo)
{
    const QString coluna = campo.NomeCampo().isEmpty() ? QStringLiteral("PR_CODIGO") : campo.NomeCampo();
    return lerValor(conexaoLeitura(),
                    QStringLiteral("select first 1 1 from PRODUTOS where %1 = :C and PR_SITUACAO = 'I'")
                        .arg(coluna),
                    {{"C", codigo.trimmed()}})
        .isValid();
}

// With the limit set to "S", a note of 60 characters keeps its first 44 and a shorter one is
// unchanged. Any other value, or no row, leaves the note whole. The CODIGOS row is reached through
// the company's CO_REGISTRO.
QString ObservacaoItemPermitida(const QString& empresa, const QString& observacao)
{
    const QVariant limite =
        lerValor(conexaoLeitura(),
                 QStringLiteral("select c.CO_LIMITAOBSITEMREQ from CODIGOS c join EMPRESAS e "
                                "on e.CO_REGISTRO = c.CO_REGISTRO where e.CECODEMP = :E"),
                 {{"E", empresa}});
    return texto(limite) == QLatin1String("S") ? observacao.left(44) : observacao;
}

}  // namespace kv::purchasing
