/*
 * Checks and fills the header of an incoming invoice, which lives in two places: the row in
 * dm.cdsNotaEntrada takes the keys, while CabecalhoNotaEntrada keeps the typed codes and their
 * descriptions. ValidarCampo sends a number to its check, which returns a refusal with the field
 * to focus, or an empty result after storing what it found. The supplier takes a longer path:
 * SairFornecedor must first turn the code into CFCODIGO, because check 5 reads that key from the
 * row. CarregarCabecalhoPedido and LerCabecalhoGravado fill the whole header at once, from a
 * purchase order or from a stored invoice. fornecedorLido ties these paths together by deciding
 * when the supplier's default payment term may be applied.
 */
#include "incoming/CabecalhoNotaEntrada.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "platform/Decimal.h"
#include "ui/TKvQuery.h"

namespace kv::incoming {

namespace {

// The message must not be empty, since ResultadoCabecalho::ok() takes an empty `erro` for success.
ResultadoCabecalho recusaCabecalho(const QString& erro, const char* foco)
{
    return {erro, QLatin1String(foco)};
}

// A column missing from the map gives an invalid QVariant, which also counts as null, so an empty
// row reads as blank text. LerCabecalhoGravado relies on this to blank the codes of keys that are
// no longer found.
QString textoDaLinha(const QVariantMap& linha, const char* coluna)
{
    // A null number must read as nothing typed, not as "0".
    const QVariant v = linha.value(QLatin1String(coluna));
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Null, a missing column and text that is not a number all give 0, which is why callers test a key
// with > 0 or < 1.
int inteiroDaLinha(const QVariantMap& linha, const char* coluna)
{
    return linha.value(QLatin1String(coluna)).toInt();
}

// Null, empty text and blanks alone all count as not filled in.
bool vazio(const db::DataSet& n, const char* campo)
{
    const db::Field f = n.field(QLatin1String(campo));
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// A row already in edit is left as it is, so the changes of several checks gather in the same
// edit. Nothing in these functions posts the row; that is left to the caller.
void editarCabecalho(db::DataSet& n)
{
    if (!n.isEditing())
        n.edit();
}

// Resolves the typed operation within the current company and, when the operation has a nature of
// its own, replaces the invoice's nature with it. cab.devolucao is not touched here;
// checarNatureza sets it.
ResultadoCabecalho checarOperacao(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    if (cab.operacao.trimmed().isEmpty()) {
        cab.descricaoOperacao.clear();
        return recusaCabecalho(QStringLiteral("A Operação deve ser informada!!!"), "dbeCodCompra");
    }
    // Both sides are trimmed, so a code stored with padding still matches. The left join keeps an
    // operation that has no nature, with null nature columns.
    const QVariantMap o = firstRow(
        QStringLiteral("select O.OE_REGISTRO, O.OE_DESCRICAO, O.OE_INTEGRA, O.DV_REGISTRO, O.OE_COMPRASFIN, "
                       "O.NO_REGISTRO, N.NO_CODIGO, N.NO_DESCRICAO from OPENTRADA O "
                       "left join NATUREZAOPE N on N.NO_REGISTRO = O.NO_REGISTRO "
                       "where O.CECODEMP = :E and trim(O.OE_CODIGO) = :C"),
        {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}, {QStringLiteral("C"), cab.operacao.trimmed()}});
    // The row is put in edit only after this test, so an unknown code leaves the earlier key and
    // description in place.
    if (o.isEmpty())
        return recusaCabecalho(QStringLiteral("A Operação informada é inválida!!!"), "dbeCodCompra");
    db::DataSet& n = dm.cdsNotaEntrada;
    editarCabecalho(n);
    cab.descricaoOperacao = textoDaLinha(o, "OE_DESCRICAO");
    n.setValue(QStringLiteral("OE_REGISTRO"), o.value(QStringLiteral("OE_REGISTRO")));
    cab.integra = textoDaLinha(o, "OE_INTEGRA");
    // A null, zero or negative division falls back to 1, the same default CarregarCabecalhoPedido
    // writes: 0 becomes 1, while 7 stays 7.
    const int divisao = inteiroDaLinha(o, "DV_REGISTRO");
    n.setValue(QStringLiteral("DV_REGISTRO"), divisao > 0 ? divisao : 1);
    // Tested as text because inteiroDaLinha would turn a null into 0; this way a null flag keeps
    // the value comprasFin already had.
    if (!textoDaLinha(o, "OE_COMPRASFIN").isEmpty())
        cab.comprasFin = inteiroDaLinha(o, "OE_COMPRASFIN");
    if (inteiroDaLinha(o, "NO_REGISTRO") > 0) {
        n.setValue(QStringLiteral("NO_REGISTRO"), o.value(QStringLiteral("NO_REGISTRO")));
        bool inteiro = false;
        // The nature code passes through an int, so a null or non-numeric code is shown as "0",
        // while "5102" stays "5102".
        const int codigo = textoDaLinha(o, "NO_CODIGO").toInt(&inteiro);
        cab.natureza = QString::number(inteiro ? codigo : 0);
        cab.descricaoNatureza = textoDaLinha(o, "NO_DESCRICAO");
    }
    return {};
}

// Resolves the typed nature, stores its key and learns from its movement type whether the invoice
// is a return.
ResultadoCabecalho checarNatureza(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    if (cab.natureza.trimmed().isEmpty()) {
        cab.descricaoNatureza.clear();
        return recusaCabecalho(QStringLiteral("A Natureza da operação deve ser informada!!!"), "dbeCodNat");
    }
    const QVariantMap nat = firstRow(
        QStringLiteral("select N.NO_REGISTRO, N.NO_DESCRICAO, T.EMT_TIPO from NATUREZAOPE N "
                       "left join ESTOQUE_MOVIMENTO_TIPO T on T.EMT_REGISTRO = N.EMT_REGISTRO "
                       "where trim(N.NO_CODIGO) = :C"),
        {{QStringLiteral("C"), cab.natureza.trimmed()}});
    if (nat.isEmpty())
        return recusaCabecalho(QStringLiteral("A Natureza da operação informada é inválida!!!"), "dbeCodNat");
    const QString tipo = textoDaLinha(nat, "EMT_TIPO");
    // A nature without a movement type comes through the left join with a null EMT_TIPO, read as
    // empty text, so devolucao becomes false instead of keeping the value of the previous nature.
    cab.devolucao = tipo == QLatin1String("D") || tipo == QLatin1String("R");
    db::DataSet& n = dm.cdsNotaEntrada;
    editarCabecalho(n);
    n.setValue(QStringLiteral("NO_REGISTRO"), nat.value(QStringLiteral("NO_REGISTRO")));
    // Called once NO_REGISTRO is in the row, so that anything it reads there belongs to the new
    // nature.
    dm.NaturezaAlterada();
    cab.descricaoNatureza = textoDaLinha(nat, "NO_DESCRICAO");
    return {};
}

// Works from the CFCODIGO already in the row, not from the typed code, which only has to be
// non-empty. After the typed code changes, SairFornecedor has to resolve it first, or this would
// check the previous supplier.
ResultadoCabecalho checarFornecedor(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    db::DataSet& n = dm.cdsNotaEntrada;
    // An empty key becomes 0, which skips the query below and ends in the same refusal as an
    // unknown supplier.
    const int codigo = vazio(n, "CFCODIGO") ? 0 : int(n.field(QStringLiteral("CFCODIGO")).asInteger());
    QVariantMap f;
    if (!cab.fornecedor.trimmed().isEmpty() && codigo > 0)
        f = firstRow(QStringLiteral("select F.CFCODIGO, F.FO_FANTASIA, F.FO_REDUZIDO, F.FO_REGISTRO, F.FO_EST, "
                                    "P.FO_CODIGO from FORNECEDORES F "
                                    "left join FORMAPAGTO P on P.FO_REGISTRO = F.FO_REGISTRO "
                                    "where F.CFCODIGO = :F"),
                     {{QStringLiteral("F"), codigo}});
    if (f.isEmpty()) {
        // The typed code and the name are wiped only while the row is being edited; on a row that
        // is merely being viewed they stay on show.
        if (n.isEditing()) {
            cab.fornecedor.clear();
            cab.fantasia.clear();
        }
        // No supplier key equals -1, so the next supplier that passes counts as newly chosen and
        // brings its default term.
        cab.fornecedorLido = -1;
        return recusaCabecalho(QStringLiteral("Fornecedor não encontrado, verifique !"), "dbeCodFornecedor");
    }
    cab.fornecedor = textoDaLinha(f, "FO_REDUZIDO");
    cab.fantasia = textoDaLinha(f, "FO_FANTASIA");
    cab.ufFornecedor = textoDaLinha(f, "FO_EST");
    // The supplier's default term replaces the invoice's only once per
    // supplier chosen, and only when it has one.
    if (cab.fornecedorLido != codigo && inteiroDaLinha(f, "FO_REGISTRO") > 0) {
        // With fornecedorLido 12, checking supplier 12 again skips this block and keeps a term the
        // user has since picked. Supplier 15 with FO_REGISTRO 3 enters it and puts term 3 in the
        // row and its code in the header.
        editarCabecalho(n);
        n.setValue(QStringLiteral("FO_REGISTRO"), f.value(QStringLiteral("FO_REGISTRO")));
        cab.formaPagto = textoDaLinha(f, "FO_CODIGO");
    }
    // Recorded even when the supplier has no default term, so that checking the same supplier
    // again does not count as a new choice.
    cab.fornecedorLido = codigo;
    return {};
}

// AchaFormaFpg does the lookup and the writing; this only turns its false into a refusal.
ResultadoCabecalho checarFormaPagto(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    if (cab.formaPagto.trimmed().isEmpty())
        return recusaCabecalho(QStringLiteral("A Forma de pagto deve ser informada!!!"), "dbeCodFormaPagto");
    if (!AchaFormaFpg(dm, cab))
        return recusaCabecalho(QStringLiteral("A  Forma de pagto informado é inválida!!!"), "dbeCodFormaPagto");
    return {};
}

// The branch is optional: a blank field passes and leaves the CECODEMP already in the row.
ResultadoCabecalho checarFilial(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    if (cab.filial.trimmed().isEmpty())
        return {};
    // Padded before the lookup because company codes are compared as four-digit text: "3" is
    // searched as "0003". The padded form stays in the header even when the company is refused.
    cab.filial = PreencherZerosEsquerda(cab.filial.trimmed(), 4);
    const QVariantMap e = firstRow(QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :E"),
                                   {{QStringLiteral("E"), cab.filial}});
    if (e.isEmpty())
        return recusaCabecalho(QStringLiteral("A Filial informada é invalida!!!"), "dbeCodFilial");
    db::DataSet& n = dm.cdsNotaEntrada;
    editarCabecalho(n);
    n.setValue(QStringLiteral("CECODEMP"), cab.filial);
    cab.razaoFilial = textoDaLinha(e, "EM_RAZAO");
    return {};
}

// The carrier is optional too: a blank field passes without touching TR_REGISTRO, so it does not
// remove a carrier stored earlier.
ResultadoCabecalho checarTransportadora(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    if (cab.transportadora.trimmed().isEmpty())
        return {};
    const QVariantMap t =
        firstRow(QStringLiteral("select TR_REGISTRO, TR_NOME from TRANSPORTADORA where trim(TR_CODIGO) = :C"),
                 {{QStringLiteral("C"), cab.transportadora.trimmed()}});
    if (t.isEmpty())
        return recusaCabecalho(QStringLiteral("A Transportadora informada é invalido!!!"), "dbeCodTransp");
    db::DataSet& n = dm.cdsNotaEntrada;
    editarCabecalho(n);
    n.setValue(QStringLiteral("TR_REGISTRO"), t.value(QStringLiteral("TR_REGISTRO")));
    cab.nomeTransportadora = textoDaLinha(t, "TR_NOME");
    return {};
}

// Confirms only that the order exists in the current company. Copying the order into the invoice
// is a separate step, CarregarCabecalhoPedido, which takes the key instead of the typed number.
ResultadoCabecalho checarPedido(CabecalhoNotaEntrada& cab)
{
    if (cab.pedido.trimmed().isEmpty())
        return {};
    if (RegistroPedidoCompra(cab.pedido) <= 0)
        return recusaCabecalho(QStringLiteral("O pedido de compra informado é inválido!!!\n"
                                     "Ele não existe ou não pertence à empresa logada."),
                      "dbePedido");
    return {};
}

}  // namespace

int RegistroPedidoCompra(const QString& digitado)
{
    bool inteiro = false;
    const int numero = digitado.trimmed().toInt(&inteiro);
    // toInt also fails on numbers too large for an int, so "99999999999" returns 0 without a
    // query, just as letters do.
    if (!inteiro)
        return 0;
    return firstValue(QStringLiteral("select OC_REGISTRO from ORDCOMPRA where OC_CODIGO = :C and CECODEMP = :E"),
                      {{QStringLiteral("C"), numero}, {QStringLiteral("E"), configuracaoEmpresa().CECODEMP}})
        .toInt();
}

// Overwrites the header and the row from one joined query instead of running the numbered checks.
// An exception becomes the returned text, and values written before it was thrown stay where they
// are.
QString CarregarCabecalhoPedido(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab, int registroPedido)
{
    try {
        // The left joins keep the order even when it lacks an operation, term or supplier; the
        // columns concerned then come back null and read as blank or 0.
        const QVariantMap p = firstRow(
            QStringLiteral(
                "select O.OC_REGISTRO, O.OC_VLRFRETE, O.OE_REGISTRO, O.CFCODIGO, O.FO_REGISTRO, O.CECODEMP, "
                "E.OE_CODIGO, E.OE_DESCRICAO, E.OE_INTEGRA, E.OE_COMPRASFIN, N.NO_CODIGO, N.NO_REGISTRO, "
                "N.NO_DESCRICAO, F.FO_REDUZIDO, F.FO_FANTASIA, F.FO_EST, P.FO_CODIGO, P.FO_DESCRICAO, M.EM_RAZAO, "
                "T.TR_CODIGO, T.TR_REGISTRO, T.TR_NOME from ORDCOMPRA O "
                "left join OPENTRADA E on E.OE_REGISTRO = O.OE_REGISTRO "
                "left join NATUREZAOPE N on N.NO_REGISTRO = E.NO_REGISTRO "
                "left join FORNECEDORES F on F.CFCODIGO = O.CFCODIGO "
                "left join FORMAPAGTO P on P.FO_REGISTRO = O.FO_REGISTRO "
                "left join EMPRESAS M on M.CECODEMP = O.CECODEMP "
                "left join TRANSPORTADORA T on T.TR_REGISTRO = F.TR_REGISTRO "
                "where O.OC_REGISTRO = :R"),
            {{QStringLiteral("R"), registroPedido}});
        // An empty map also reads as 0, so this one test covers an order that was not found. It
        // comes before the edit, which leaves the invoice unchanged in that case.
        if (inteiroDaLinha(p, "OC_REGISTRO") < 1)
            return QStringLiteral("Pedido não encontrado.");
        db::DataSet& n = dm.cdsNotaEntrada;
        editarCabecalho(n);
        cab.operacao = textoDaLinha(p, "OE_CODIGO");
        cab.descricaoOperacao = textoDaLinha(p, "OE_DESCRICAO");
        n.setValue(QStringLiteral("OE_REGISTRO"), p.value(QStringLiteral("OE_REGISTRO")));
        cab.integra = textoDaLinha(p, "OE_INTEGRA");
        cab.comprasFin = inteiroDaLinha(p, "OE_COMPRASFIN");
        // A null freight is written as a default Decimal, not as null.
        n.setValue(QStringLiteral("NF_VLRFRETE"), p.value(QStringLiteral("OC_VLRFRETE")).isNull()
                                                     ? Decimal()
                                                     : Decimal::fromString(p.value(QStringLiteral("OC_VLRFRETE")).toString()));
        n.setValue(QStringLiteral("DV_REGISTRO"), 1);
        cab.natureza = textoDaLinha(p, "NO_CODIGO");
        n.setValue(QStringLiteral("NO_REGISTRO"), p.value(QStringLiteral("NO_REGISTRO")));
        cab.descricaoNatureza = textoDaLinha(p, "NO_DESCRICAO");
        cab.fornecedor = textoDaLinha(p, "FO_REDUZIDO");
        cab.fantasia = textoDaLinha(p, "FO_FANTASIA");
        n.setValue(QStringLiteral("CFCODIGO"), p.value(QStringLiteral("CFCODIGO")));
        // Marks the order's supplier as already read. Without this, check 5 would see a new
        // supplier and replace the order's payment term with the supplier's default.
        cab.fornecedorLido = inteiroDaLinha(p, "CFCODIGO");
        cab.ufFornecedor = textoDaLinha(p, "FO_EST");
        cab.formaPagto = textoDaLinha(p, "FO_CODIGO");
        n.setValue(QStringLiteral("FO_REGISTRO"), p.value(QStringLiteral("FO_REGISTRO")));
        cab.descricaoFormaPagto = textoDaLinha(p, "FO_DESCRICAO");
        cab.filial = textoDaLinha(p, "CECODEMP");
        n.setValue(QStringLiteral("CECODEMP"), cab.filial);
        cab.razaoFilial = textoDaLinha(p, "EM_RAZAO");
        cab.transportadora = textoDaLinha(p, "TR_CODIGO");
        n.setValue(QStringLiteral("TR_REGISTRO"), p.value(QStringLiteral("TR_REGISTRO")));
        cab.nomeTransportadora = textoDaLinha(p, "TR_NOME");
        dm.NaturezaAlterada();
        // Reads CFCODIGO back from the row, so it has to follow the assignment of that key above.
        Localizar_CNPJ(dm, cab);
        // The query above brings only the term's code and description; this second lookup adds the
        // number of instalments, the interval and the start rule.
        if (!cab.formaPagto.isEmpty())
            AchaFormaFpg(dm, cab);
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral("Não foi possível importar o pedido!\nUm erro ocorreu:\n") + QString::fromUtf8(e.what());
    }
}

// "123" becomes "000123", but a blank stays blank: padding it would give "000000", which would
// look like a number that had been entered.
QString NumeroNotaDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? t : PreencherZerosEsquerda(t, 6);
}

// Checks 1, 2 and 10 look only at the invoice row, so the typed number and dates must already be
// stored there. The others start from the header's typed text, and 5 needs CFCODIGO in the row as
// well.
ResultadoCabecalho ValidarCampo(int numero, TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    db::DataSet& n = dm.cdsNotaEntrada;
    switch (numero) {
    case 1:
        if (vazio(n, "NF_NUMERO"))
            return recusaCabecalho(QStringLiteral("O Número da nota deve ser informado!!!"), "dbeNro");
        return {};
    case 2:
        if (vazio(n, "NF_DTAENTRADA"))
            return recusaCabecalho(QStringLiteral("A Data da entrada deve ser informada!!!"), "dtEntrada");
        return {};
    case 3:
        return checarOperacao(dm, cab);
    case 4:
        return checarNatureza(dm, cab);
    case 5:
        return checarFornecedor(dm, cab);
    case 6:
        return checarFormaPagto(dm, cab);
    case 7:
        return checarFilial(dm, cab);
    case 8:
        return checarTransportadora(dm, cab);
    case 9:
        return checarPedido(cab);
    case 10:
        if (vazio(n, "NF_DTAEMISSAO"))
            return recusaCabecalho(QStringLiteral("A Data da emissão deve ser informada!!!"), "dtEmissao");
        return {};
    // A number outside 1 to 10 passes without any check.
    default:
        return {};
    }
}

// Turns the typed supplier code into a key in the row, then lets check 5 read the supplier from
// that key. The order matters: running the check first would test the old CFCODIGO.
ResultadoCabecalho SairFornecedor(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    db::DataSet& n = dm.cdsNotaEntrada;
    const QString digitado = cab.fornecedor.trimmed();
    // "42" becomes "00042", the form FO_REDUZIDO is compared in. A blank is not padded, so the
    // query is skipped and the key is cleared.
    cab.fornecedor = digitado.isEmpty() ? digitado : PreencherZerosEsquerda(digitado, 5);
    QVariant chave;
    if (!cab.fornecedor.isEmpty()) {
        // A failed query is treated like an unknown code, so the user gets the refusal of check 5
        // instead of an exception.
        try {
            chave = firstValue(QStringLiteral("select CFCODIGO from FORNECEDORES where FO_REDUZIDO = :R"),
                               {{QStringLiteral("R"), cab.fornecedor}});
        } catch (const std::exception&) {
            chave = QVariant();
        }
    }
    // The row is in edit from here on, so a refusal by check 5 also clears the typed code and the
    // name.
    editarCabecalho(n);
    n.setValue(QStringLiteral("CFCODIGO"), chave.isValid() ? chave : QVariant());
    // Forgets the last supplier, so typing the same code again later brings its default term once
    // more.
    if (!chave.isValid())
        cab.fornecedorLido = -1;
    ResultadoCabecalho r = ValidarCampo(5, dm, cab);
    if (r.ok())
        Localizar_CNPJ(dm, cab);
    return r;
}

// Takes the supplier from the row's CFCODIGO, not from the typed code. When no supplier is found
// the type reads as blank and the document is emptied, so that of the previous supplier does not
// linger.
void Localizar_CNPJ(const TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    const QVariantMap f = firstRow(
        QStringLiteral("select FO_CNPJ, FO_CPF, FO_TIPO from FORNECEDORES where CFCODIGO = :F"),
        {{QStringLiteral("F"), dm.cdsNotaEntrada.field(QStringLiteral("CFCODIGO")).asInteger()}});
    const QString tipo = textoDaLinha(f, "FO_TIPO");
    cab.documentoFornecedor = tipo == QLatin1String("J")   ? textoDaLinha(f, "FO_CNPJ")
                              : tipo == QLatin1String("F") ? textoDaLinha(f, "FO_CPF")
                                                           : QString();
}

// The lookup comes before any write, so a false result leaves both the row and the header as they
// were.
bool AchaFormaFpg(TDmNotaEntrada& dm, CabecalhoNotaEntrada& cab)
{
    const QVariantMap f = firstRow(
        QStringLiteral("select FO_REGISTRO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS, FO_INICIO "
                       "from FORMAPAGTO where trim(FO_CODIGO) = :C"),
        {{QStringLiteral("C"), cab.formaPagto.trimmed()}});
    if (f.isEmpty())
        return false;
    db::DataSet& n = dm.cdsNotaEntrada;
    editarCabecalho(n);
    n.setValue(QStringLiteral("FO_REGISTRO"), f.value(QStringLiteral("FO_REGISTRO")));
    cab.descricaoFormaPagto = textoDaLinha(f, "FO_DESCRICAO");
    cab.qtdParcelas = inteiroDaLinha(f, "FO_QTDPARCELAS");
    cab.intervaloDias = inteiroDaLinha(f, "FO_INTERVALODIAS");
    cab.inicio = textoDaLinha(f, "FO_INICIO");
    return true;
}

// Looks up each stored key on its own. The reads go through a const reference, but the closing
// AchaFormaFpg puts the row in edit and writes FO_REGISTRO again when the invoice has a term that
// is found.
void LerCabecalhoGravado(TDmNotaEntrada& dm, CabecalhoNotaEntrada& c)
{
    const db::DataSet& n = dm.cdsNotaEntrada;
    // Without a current invoice the header keeps whatever the caller passed in.
    if (n.isEmpty())
        return;
    // Every statement given to this helper must name its single parameter K.
    const auto linha = [](const QString& sql, const QVariant& chave) {
        return firstRow(sql, {{QStringLiteral("K"), chave}});
    };
    const QVariantMap o = linha(QStringLiteral("select OE_CODIGO, OE_DESCRICAO, OE_INTEGRA from OPENTRADA "
                                               "where OE_REGISTRO = :K"),
                                n.value(QStringLiteral("OE_REGISTRO")));
    c.operacao = textoDaLinha(o, "OE_CODIGO");
    c.descricaoOperacao = textoDaLinha(o, "OE_DESCRICAO");
    c.integra = textoDaLinha(o, "OE_INTEGRA");
    const QVariantMap f = linha(QStringLiteral("select FO_REDUZIDO, FO_FANTASIA, FO_EST from FORNECEDORES "
                                               "where CFCODIGO = :K"),
                                n.value(QStringLiteral("CFCODIGO")));
    c.fornecedor = textoDaLinha(f, "FO_REDUZIDO");
    c.fantasia = textoDaLinha(f, "FO_FANTASIA");
    c.ufFornecedor = textoDaLinha(f, "FO_EST");
    // Counts the stored supplier as already read, so check 5 keeps the invoice's own payment term
    // when the supplier has not changed.
    c.fornecedorLido = int(n.field(QStringLiteral("CFCODIGO")).asInteger());
    const QVariantMap p = linha(QStringLiteral("select FO_CODIGO, FO_DESCRICAO from FORMAPAGTO "
                                               "where FO_REGISTRO = :K"),
                                n.value(QStringLiteral("FO_REGISTRO")));
    c.formaPagto = textoDaLinha(p, "FO_CODIGO");
    c.descricaoFormaPagto = textoDaLinha(p, "FO_DESCRICAO");
    const QVariantMap t = linha(QStringLiteral("select TR_CODIGO, TR_NOME from TRANSPORTADORA "
                                               "where TR_REGISTRO = :K"),
                                n.value(QStringLiteral("TR_REGISTRO")));
    c.transportadora = textoDaLinha(t, "TR_CODIGO");
    c.nomeTransportadora = textoDaLinha(t, "TR_NOME");
    const QVariantMap nat = linha(QStringLiteral("select N.NO_CODIGO, N.NO_DESCRICAO, T.EMT_TIPO from "
                                                 "NATUREZAOPE N left join ESTOQUE_MOVIMENTO_TIPO T on "
                                                 "T.EMT_REGISTRO = N.EMT_REGISTRO where N.NO_REGISTRO = :K"),
                                  n.value(QStringLiteral("NO_REGISTRO")));
    c.natureza = textoDaLinha(nat, "NO_CODIGO");
    c.descricaoNatureza = textoDaLinha(nat, "NO_DESCRICAO");
    const QString tipo = textoDaLinha(nat, "EMT_TIPO");
    c.devolucao = tipo == QLatin1String("D") || tipo == QLatin1String("R");
    c.filial = n.field(QStringLiteral("CECODEMP")).asString().trimmed();
    c.razaoFilial =
        textoDaLinha(linha(QStringLiteral("select EM_RAZAO from EMPRESAS where CECODEMP = :K"), c.filial), "EM_RAZAO");
    Localizar_CNPJ(dm, c);
    if (!c.formaPagto.isEmpty())
        AchaFormaFpg(dm, c);
}

// Log and PrimaryKeys are set before open(), so they are in place when the query runs. The query
// is returned already open and belongs to the caller.
std::unique_ptr<ui::TKvQuery> ConsultaLogNotaEntrada(int registro)
{
    auto consulta = std::make_unique<ui::TKvQuery>(QStringLiteral("select * from NOTAENTRADA where NF_REGISTRO = :R"));
    consulta->setParam(QStringLiteral("R"), registro);
    consulta->Log = true;
    consulta->PrimaryKeys = QStringList{QStringLiteral("NF_REGISTRO")};
    consulta->open();
    return consulta;
}

}  // namespace kv::incoming
