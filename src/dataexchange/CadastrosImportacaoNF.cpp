/*
 * Brings the register tables into line with the records of an invoice import. The writers for
 * clients, products and carriers share one path: the stored row is looked up by the record's own
 * code or document through `lidaOuLer`, inserted when absent, and otherwise compared field by
 * field so that `atualizarColunas` writes just the differences. They return the row's key; a
 * client's is what `GravarEnderecoEntregaNF` needs. A `LeiturasImportacaoNF` passed along by the
 * caller spares repeated reads, on condition that each writer drops the row it changes.
 */
#include "dataexchange/CadastrosImportacaoNF.h"

#include "common/FirstValue.h"
#include "common/GenericSqlLookups.h"
#include "dataexchange/ArquivoImportacaoNF.h"
#include "dataexchange/TextoOuNulo.h"
#include "db/StoredProcedure.h"
#include "registries/BoundStatement.h"
#include "registries/ClientSaveService.h"
#include "registries/PartyDocuments.h"

#include <QDate>

#include <functional>

#include <utility>
#include <vector>

namespace kv::dataexchange {

namespace {

QString campoNF(const QStringList& f, int i)
{
    // A record with fewer fields than expected gives an empty text here instead of failing, so a
    // missing field and a blank one are treated alike.
    return f.value(i);
}

// One update of the row listing only the columns given; none, no statement.
void atualizarColunas(const QString& tabela, const QVariantMap& novos, const QString& condicao,
                      const QVariantMap& chaves)
{
    if (novos.isEmpty())
        return;
    // Each new value is bound under its column's name with N_ before it, as in "CL_CEP =
    // :N_CL_CEP", so it cannot collide with the keys of the condition, which share the same map.
    // Table and column names become part of the statement's text and must therefore come from the
    // code, not from the file.
    QStringList atribuicoes;
    QVariantMap valores = chaves;
    for (auto it = novos.constBegin(); it != novos.constEnd(); ++it) {
        atribuicoes << it.key() + QStringLiteral(" = :N_") + it.key();
        valores.insert(QStringLiteral("N_") + it.key(), it.value());
    }
    registries::executarComValores(
        QStringLiteral("update %1 set %2 where %3").arg(tabela, atribuicoes.join(QStringLiteral(", ")), condicao),
        valores);
}

// The client's columns and the fields they come from (the e-mail apart).
const std::vector<std::pair<const char*, int>>& colunasCliente()
{
    // The numbers are positions in the split record. This one table feeds the select list, the
    // insert and the comparison of `GravarClienteNF`, so a column added here takes part in all
    // three.
    static const std::vector<std::pair<const char*, int>> c = {
        {"CL_RAZAO", 3},     {"CL_FANTASIA", 5}, {"CL_ENDERECO", 6}, {"CL_NUMERO", 7},  {"CL_COMPLEMENTO", 8},
        {"CL_BAIRRO", 9},    {"CL_CIDADE", 10},  {"MU_CODIGOMUNICIPIO", 11},            {"CL_EST", 12},
        {"CL_CEP", 13},      {"CL_PAIS", 14},    {"CL_TEL1", 15},    {"CL_TEL2", 16},   {"CL_FAX", 17},
        {"CL_INSC", 18},     {"CL_SUBSTRIB", 19}, {"CL_SUFRAMA", 21}};
    return c;
}

QVariant valorCliente(const char* coluna, const QString& campo)
{
    // The municipality code is the one column handled as an integer; its type is also what makes
    // `difere` compare it by number.
    if (QLatin1String(coluna) == QLatin1String("MU_CODIGOMUNICIPIO"))
        return campo.toInt();
    return campo;
}

// The row `ler` gives, or the one kept under `chave` (kept now when new).
QVariantMap lidaOuLer(QHash<QString, QVariantMap>* lidas, const QString& chave,
                      const std::function<QVariantMap()>& ler)
{
    if (!lidas)
        return ler();
    if (const auto it = lidas->constFind(chave); it != lidas->cend())
        return *it;
    // An empty row is kept as well, so a record that was not found is not searched for again. This
    // is why an insert must remove the entry: otherwise the next line with the same key would
    // still see no row and insert a second one.
    const QVariantMap linha = ler();
    lidas->insert(chave, linha);
    return linha;
}

bool difere(const QVariant& gravado, const QVariant& novo)
{
    // By number, a stored "007" equals a new 7. The null test comes first because a null converts
    // to 0, and a column never filled would pass for one holding 0.
    if (novo.typeId() == QMetaType::Int)
        return gravado.isNull() || gravado.toInt() != novo.toInt();
    return gravado.isNull() || gravado.toString() != novo.toString();
}

}  // namespace

EmitenteNF LerEmitenteNF(const QString& cnpj)
{
    const QVariantMap e = firstRow(QStringLiteral("select first 1 CECODEMP, EM_CLIENTECOD, EM_PRODUTOCOD from "
                                                  "EMPRESAS where EM_CNPJ = :C"),
                                   {{QStringLiteral("C"), cnpj}});
    EmitenteNF r;
    r.empresa = e.value(QStringLiteral("CECODEMP")).toString().trimmed();
    r.empresaClientes = e.value(QStringLiteral("EM_CLIENTECOD")).toString().trimmed();
    r.empresaProdutos = e.value(QStringLiteral("EM_PRODUTOCOD")).toString().trimmed();
    // A company without a client or product company of its own uses its own registers: with
    // CECODEMP "01" and EM_CLIENTECOD blank, clients are kept under "01". When no company was
    // found, all three stay empty.
    if (r.empresaClientes.isEmpty())
        r.empresaClientes = r.empresa;
    if (r.empresaProdutos.isEmpty())
        r.empresaProdutos = r.empresa;
    return r;
}

int GravarClienteNF(const QStringList& f, const QString& empresaClientes, LeiturasImportacaoNF* leituras)
{
    const QString tipo = campoNF(f, 1);
    const bool pessoa = tipo == QLatin1String("2");
    const QString coluna = pessoa ? QStringLiteral("CL_CPF") : QStringLiteral("CL_CNPJ");
    // A CPF is taken as the field stands. For the other kinds the first character is skipped and
    // the next 14 are the CNPJ, so a field of 15 characters loses its first.
    const QString documento = pessoa ? campoNF(f, 2) : campoNF(f, 2).mid(1, 14);
    QStringList lidas{QStringLiteral("CFCODIGO"), QStringLiteral("CL_TIPO"), QStringLiteral("CL_EMAIL_NEW")};
    for (const auto& [c, n] : colunasCliente())
        lidas << QString::fromLatin1(c);
    // The column is part of the key so that a CPF and a CNPJ cannot be confused, and the \x1f
    // between the parts keeps "AB" + "C" apart from "A" + "BC".
    const QString chaveLida = coluna + QLatin1Char('\x1f') + documento + QLatin1Char('\x1f') + empresaClientes;
    QHash<QString, QVariantMap>* clientes = leituras ? &leituras->clientes : nullptr;
    // If several clients of the company share the document, the lowest CFCODIGO is the one
    // updated.
    const QVariantMap gravado = lidaOuLer(clientes, chaveLida, [&] {
        return firstRow(
            QStringLiteral("select first 1 %1 from CLIENTES where %2 = :D and CECODEMP = :E order by CFCODIGO")
                .arg(lidas.join(QStringLiteral(", ")), coluna),
            {{QStringLiteral("D"), documento}, {QStringLiteral("E"), empresaClientes}});
    });
    // What this call writes of the client is read again by the next one.
    const auto escrito = [&] {
        if (clientes)
            clientes->remove(chaveLida);
    };
    const QString email = campoNF(f, 22);
    if (gravado.isEmpty()) {
        // The key is drawn before the insert, since the row carries it and the caller gets it
        // back.
        const int chave = registries::ClientSaveService::novaChave();
        QVariantMap v{{QStringLiteral("CFCODIGO"), chave},
                      {coluna, documento},
                      {QStringLiteral("CL_REDUZIDO"), registries::reduzidoDoDocumento(campoNF(f, 2))},
                      {QStringLiteral("CL_TIPO"), tipo},
                      {QStringLiteral("CECODEMP"), empresaClientes}};
        // Blank fields are left out of the insert altogether, so their columns are not named in
        // it.
        for (const auto& [c, n] : colunasCliente())
            if (!campoNF(f, n).isEmpty())
                v.insert(QString::fromLatin1(c), valorCliente(c, campoNF(f, n)));
        if (!email.isEmpty())
            v.insert(QStringLiteral("CL_EMAIL_NEW"), email);
        registries::gravarLinha(QStringLiteral("CLIENTES"), v);
        escrito();
        return chave;
    }
    const int chave = gravado.value(QStringLiteral("CFCODIGO")).toInt();
    QVariantMap novos;
    for (const auto& [c, n] : colunasCliente()) {
        const QString campo = campoNF(f, n);
        const QVariant valor = valorCliente(c, campo);
        if (!campo.isEmpty() && difere(gravado.value(QString::fromLatin1(c)), valor))
            novos.insert(QString::fromLatin1(c), valor);
    }
    // The e-mail follows the file, a blank one clearing it.
    if (gravado.value(QStringLiteral("CL_EMAIL_NEW")).toString() != email)
        novos.insert(QStringLiteral("CL_EMAIL_NEW"), textoOuNulo(email));
    // Kinds 1 and 3 are both searched by CNPJ, so a client stored as one may be named by the file
    // as the other; the kind then follows the file.
    if (gravado.value(QStringLiteral("CL_TIPO")).toString().trimmed() != tipo)
        novos.insert(QStringLiteral("CL_TIPO"), tipo);
    // With no difference nothing is written, and the kept row remains true for the next line with
    // this client.
    if (!novos.isEmpty())
        escrito();
    atualizarColunas(QStringLiteral("CLIENTES"), novos, QStringLiteral("CFCODIGO = :K_C and CECODEMP = :K_E"),
                     {{QStringLiteral("K_C"), chave}, {QStringLiteral("K_E"), empresaClientes}});
    return chave;
}

void GravarEnderecoEntregaNF(const QStringList& f, int cliente)
{
    // The order matters: entry i comes from field i + 2, so CG_ENDERECO is field 2 and CG_ESTADO
    // field 7.
    static const char* const colunas[] = {"CG_ENDERECO", "CG_NUMERO", "CG_COMPLEMENTO",
                                          "CG_BAIRRO",   "CG_CIDADE", "CG_ESTADO"};
    const QVariantMap primeiro = firstRow(
        QStringLiteral("select first 1 CG_REGISTRO, CG_ENDERECO, CG_NUMERO, CG_COMPLEMENTO, CG_BAIRRO, CG_CIDADE, "
                       "CG_ESTADO from CLI_EDENTREGA where CFCODIGO = :C order by CG_CODIGO, CG_REGISTRO"),
        {{QStringLiteral("C"), cliente}});
    // A client with no address yet gets all six columns, blank ones included.
    if (primeiro.isEmpty()) {
        QVariantMap v{{QStringLiteral("CFCODIGO"), cliente}, {QStringLiteral("CG_CODIGO"), QStringLiteral("000001")}};
        for (int i = 0; i < 6; ++i)
            v.insert(QString::fromLatin1(colunas[i]), campoNF(f, i + 2));
        registries::gravarLinha(QStringLiteral("CLI_EDENTREGA"), v);
        return;
    }
    QVariantMap novos;
    for (int i = 0; i < 6; ++i) {
        const QString coluna = QString::fromLatin1(colunas[i]);
        QString gravado = primeiro.value(coluna).toString();
        // The complement is compared without its outer blanks, so blanks stored around it do not
        // by themselves cause an update.
        if (coluna == QLatin1String("CG_COMPLEMENTO"))
            gravado = gravado.trimmed();
        // There is no test for a blank field here, unlike with the client's columns: a blank in
        // the file replaces what was stored.
        if (gravado != campoNF(f, i + 2))
            novos.insert(coluna, campoNF(f, i + 2));
    }
    // The address is updated by its own key, so the client's other addresses are left as they are.
    atualizarColunas(QStringLiteral("CLI_EDENTREGA"), novos, QStringLiteral("CG_REGISTRO = :K"),
                     {{QStringLiteral("K"), primeiro.value(QStringLiteral("CG_REGISTRO"))}});
}

int ChaveVendedorNF(int codigo, const QString& empresa)
{
    // No row gives a null value, which converts to 0; callers read 0 as "no such seller". Among
    // several sellers with the code, the lowest VE_REGISTRO is taken.
    return firstValue(QStringLiteral("select first 1 VE_REGISTRO from VENDEDORES where VE_CODIGO = :V and "
                                     "CECODEMP = :E order by VE_REGISTRO"),
                      {{QStringLiteral("V"), codigo}, {QStringLiteral("E"), empresa}})
        .toInt();
}

void GravarVendedorNF(const QStringList& f, int linha, const QString& empresa)
{
    // The braces hold the line, the record type 22, the field's position and its name, which
    // appear in the message if the code is not a whole number.
    const int codigo = LerInteiroNF(campoNF(f, 1), {linha, 22, 1, QStringLiteral("Vendedor")});
    // A known seller is left untouched: neither name, CPF nor commission is brought up to date,
    // and the commission field is not even read.
    if (ChaveVendedorNF(codigo, empresa) != 0)
        return;
    // The key comes from the table's own generator (no key sent).
    registries::gravarLinha(
        QStringLiteral("VENDEDORES"),
        {{QStringLiteral("VE_CODIGO"), codigo},
         {QStringLiteral("CECODEMP"), empresa},
         {QStringLiteral("VE_DESCRICAO"), campoNF(f, 2)},
         {QStringLiteral("VE_CPF"), campoNF(f, 3)},
         {QStringLiteral("VE_COMISSAO"),
          QVariant::fromValue(LerNumeroNF(campoNF(f, 4), {linha, 22, 4, QString::fromUtf8("Comissão")}))}});
}

int GravarProdutoNF(const QStringList& f, const QString& empresaProdutos, LeiturasImportacaoNF* lidas)
{
    // The fiscal classification by its eight digits written with points.
    QString classificacao, reduzida;
    const QString ncm = campoNF(f, 8);
    if (!ncm.isEmpty()) {
        // "12345678" becomes "1234.56.78", the form in which CF_CODIGO is searched.
        const QString codigo = ncm.mid(0, 4) + '.' + ncm.mid(4, 2) + '.' + ncm.mid(6, 2);
        const QVariantMap cf = lidaOuLer(lidas ? &lidas->classificacoes : nullptr,
                                         codigo + QLatin1Char('\x1f') + empresaProdutos, [&] {
            return firstRow(QStringLiteral("select first 1 CF_CODIGO, CF_DESC_REDUZIDA from CLASSIFICACAO_FISCAL "
                                           "where CF_CODIGO = :C and CECODEMP = :E"),
                            {{QStringLiteral("C"), codigo}, {QStringLiteral("E"), empresaProdutos}});
        });
        // A code that is not in the table leaves both texts empty, just as a blank field does.
        classificacao = cf.value(QStringLiteral("CF_CODIGO")).toString();
        // The product keeps as much of the reduced description as its column holds.
        reduzida = cf.value(QStringLiteral("CF_DESC_REDUZIDA")).toString().left(2);
    }
    // The file's kinds 1 to 4 as the letters the product row stores. Another kind finds no entry
    // and yields an empty text, which goes through `textoOuNulo` before it is stored.
    static const QHash<QString, QString> tipos{
        {QStringLiteral("1"), QStringLiteral("R")}, {QStringLiteral("2"), QStringLiteral("M")},
        {QStringLiteral("3"), QStringLiteral("C")}, {QStringLiteral("4"), QStringLiteral("A")}};
    const QString chaveLida = campoNF(f, 2) + QLatin1Char('\x1f') + empresaProdutos;
    const QVariantMap gravado = lidaOuLer(lidas ? &lidas->produtos : nullptr, chaveLida, [&] {
        return firstRow(
            QStringLiteral("select first 1 PR_REGISTRO, PR_CLASSFISCAL, PR_DESCRICAO, PR_COMPL_DESCR, PR_BARRAS, "
                           "PR_UNDCOMPRA, PR_UNDVENDA, PR_TIPOPRODUTO, PR_TIPO, PR_SITUACAO from PRODUTOS where "
                           "PR_CHAVE01 = :C and CECODEMP = :E order by PR_REGISTRO"),
            {{QStringLiteral("C"), campoNF(f, 2)}, {QStringLiteral("E"), empresaProdutos}});
    });
    // What this call writes of the product is read again by the next one.
    const auto escrito = [&](int chave) {
        if (!lidas)
            return;
        // Two stores hold answers about the product: its row, under code and company, and the item
        // rules' readings, under its key. Both must go, or later items of the import would work
        // with values from before the write.
        lidas->produtos.remove(chaveLida);
        lidas->itens.esquecerProduto(chave);
    };
    if (gravado.isEmpty()) {
        // PR_REGISTRO comes from the stored procedure before the insert, because the row,
        // `escrito` and the caller all need it.
        db::StoredProcedure gerador(QStringLiteral("SP_GENERATOR_PRODUTO"));
        const int chave = gerador.execute().value(QStringLiteral("REGISTRO")).toInt();
        const QVariant maior = firstValue(QStringLiteral("select max(PR_CODIGO) from PRODUTOS where CECODEMP = :E"),
                                          {{QStringLiteral("E"), empresaProdutos}});
        // The next code is one above the company's highest, padded with zeros to six digits below:
        // "000041" leads to "000042". A company without products starts at 2.
        const int codigo = maior.isNull() ? 2 : maior.toString().trimmed().toInt() + 1;
        registries::gravarLinha(
            QStringLiteral("PRODUTOS"),
            {{QStringLiteral("PR_REGISTRO"), chave},
             {QStringLiteral("PR_CHAVE01"), campoNF(f, 2)},
             {QStringLiteral("PR_CLASSFISCAL"), classificacao},
             {QStringLiteral("PR_CLASSFISCALR"), reduzida},
             {QStringLiteral("CECODEMP"), empresaProdutos},
             {QStringLiteral("PR_CODIGO"), QStringLiteral("%1").arg(codigo, 6, 10, QLatin1Char('0'))},
             {QStringLiteral("PR_DESCRICAO"), campoNF(f, 4)},
             {QStringLiteral("PR_COMPL_DESCR"), campoNF(f, 5)},
             {QStringLiteral("PR_TIPOPRODUTO"), textoOuNulo(tipos.value(campoNF(f, 6)))},
             {QStringLiteral("PR_TIPO"), QStringLiteral("P")},
             {QStringLiteral("PR_BARRAS"), campoNF(f, 7).left(13)},
             {QStringLiteral("PR_UNDCOMPRA"), campoNF(f, 9)},
             {QStringLiteral("PR_UNDVENDA"), campoNF(f, 10)},
             {QStringLiteral("RTC_CODIGO"), campoNF(f, 18)},
             {QStringLiteral("RTI_CODIGO"), campoNF(f, 20)},
             {QStringLiteral("PR_SITUACAO"), QStringLiteral("A")},
             {QStringLiteral("PR_DTACADASTRO"), QDate::currentDate()}});
        escrito(chave);
        return chave;
    }
    const int chave = gravado.value(QStringLiteral("PR_REGISTRO")).toInt();
    const auto texto = [&](const char* c) { return gravado.value(QString::fromLatin1(c)).toString(); };
    QVariantMap novos;
    // The classification is compared even when it came out empty, so a blank or unknown code in
    // the file clears the stored one. The reduced description is written only together with it.
    if (texto("PR_CLASSFISCAL") != classificacao) {
        novos.insert(QStringLiteral("PR_CLASSFISCAL"), classificacao);
        novos.insert(QStringLiteral("PR_CLASSFISCALR"), reduzida);
    }
    // The bar code is cut to 13 characters as in the insert; compared uncut, a longer one would
    // differ from its stored form at every import.
    const std::pair<const char*, QString> campos[] = {{"PR_DESCRICAO", campoNF(f, 4)},
                                                      {"PR_COMPL_DESCR", campoNF(f, 5)},
                                                      {"PR_BARRAS", campoNF(f, 7).left(13)},
                                                      {"PR_UNDCOMPRA", campoNF(f, 9)},
                                                      {"PR_UNDVENDA", campoNF(f, 10)}};
    // A blank field keeps the column as it is.
    for (const auto& [c, v] : campos)
        if (!v.isEmpty() && texto(c) != v)
            novos.insert(QString::fromLatin1(c), v);
    // The file's kind is used only where the product holds none of the four letters; a valid one
    // already stored is not replaced.
    const QString tipoGravado = texto("PR_TIPOPRODUTO").trimmed();
    if (!QStringList{"R", "M", "C", "A"}.contains(tipoGravado))
        novos.insert(QStringLiteral("PR_TIPOPRODUTO"), textoOuNulo(tipos.value(campoNF(f, 6))));
    // Type and situation are filled in only where blank, so a product stored with another
    // situation is not set back to "A".
    if (texto("PR_TIPO").trimmed().isEmpty())
        novos.insert(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
    if (texto("PR_SITUACAO").trimmed().isEmpty())
        novos.insert(QStringLiteral("PR_SITUACAO"), QStringLiteral("A"));
    if (!novos.isEmpty())
        escrito(chave);
    atualizarColunas(QStringLiteral("PRODUTOS"), novos, QStringLiteral("PR_REGISTRO = :K"),
                     {{QStringLiteral("K"), chave}});
    return chave;
}

int GravarTransportadoraNF(const QStringList& f, LeiturasImportacaoNF* lidas)
{
    const QString tipo = campoNF(f, 1);
    const QString documento = campoNF(f, 2);
    if (documento.isEmpty() || (tipo != QLatin1String("1") && tipo != QLatin1String("2")))
        return 0;
    const QString coluna = tipo == QLatin1String("1") ? QStringLiteral("TR_CNPJ") : QStringLiteral("TR_CPF");
    // The document column not used by this kind; a new carrier gets it as an empty text.
    const QString outra = tipo == QLatin1String("1") ? QStringLiteral("TR_CPF") : QStringLiteral("TR_CNPJ");
    static const std::pair<const char*, int> colunas[] = {{"TR_NOME", 3},     {"TR_INSCEST", 4}, {"TR_ENDERECO", 5},
                                                          {"TR_NUMERO", 6},   {"TR_CIDADE", 7},  {"TR_ESTADO", 8},
                                                          {"TR_CEP", 9}};
    // The same statement serves the first lookup and the reading back after an insert, so both
    // choose the lowest TR_REGISTRO for the document.
    const QString sql = QStringLiteral("select first 1 TR_REGISTRO, TR_NOME, TR_INSCEST, TR_ENDERECO, TR_NUMERO, "
                                       "TR_CIDADE, TR_ESTADO, TR_CEP from TRANSPORTADORA where %1 = :D order by "
                                       "TR_REGISTRO")
                            .arg(coluna);
    const QString chaveLida = coluna + QLatin1Char('\x1f') + documento;
    QHash<QString, QVariantMap>* transportadoras = lidas ? &lidas->transportadoras : nullptr;
    const QVariantMap gravado =
        lidaOuLer(transportadoras, chaveLida, [&] { return firstRow(sql, {{QStringLiteral("D"), documento}}); });
    // What this call writes of the carrier is read again by the next one.
    const auto escrito = [&] {
        if (transportadoras)
            transportadoras->remove(chaveLida);
    };
    if (gravado.isEmpty()) {
        QVariantMap v{{QStringLiteral("TR_CODIGO"), ProximoValor(QStringLiteral("TRANSPORTADORA"), QStringLiteral("TR_CODIGO"))},
                      {coluna, documento},
                      {outra, QString()}};
        // Fields 7 to 9, the city, state and CEP, pass through `textoOuNulo`; fields 3 to 6 are
        // stored as they come, even when blank.
        for (const auto& [c, n] : colunas)
            v.insert(QString::fromLatin1(c), n >= 7 ? textoOuNulo(campoNF(f, n)) : QVariant(campoNF(f, n)));
        registries::gravarLinha(QStringLiteral("TRANSPORTADORA"), v);
        escrito();
        // The insert sends no TR_REGISTRO, so the row is read back for it, directly from the table
        // and not through the kept rows.
        return firstRow(sql, {{QStringLiteral("D"), documento}}).value(QStringLiteral("TR_REGISTRO")).toInt();
    }
    QVariantMap novos;
    // Stored values are compared trimmed, as the file's fields already are. A blank field counts
    // as a difference and empties the column, unlike for clients and products.
    for (const auto& [c, n] : colunas)
        if (gravado.value(QString::fromLatin1(c)).toString().trimmed() != campoNF(f, n))
            novos.insert(QString::fromLatin1(c), campoNF(f, n));
    if (!novos.isEmpty())
        escrito();
    atualizarColunas(QStringLiteral("TRANSPORTADORA"), novos, coluna + QStringLiteral(" = :K"),
                     {{QStringLiteral("K"), documento}});
    return gravado.value(QStringLiteral("TR_REGISTRO")).toInt();
}

}  // namespace kv::dataexchange
