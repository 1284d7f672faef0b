/*
 * Reads cheque copies from the database and lays them out as fixed-width text pages. lerCopias
 * builds the complete copies for copias and copia; linhas turns one of them into lines without
 * touching the database, and escrever sends the lines to an output that abrir has opened. Both
 * print methods keep one order: open the output, commit the marks, read the copies again, write.
 * The reading has to follow the commit, because a page shows the signatures and marks stored with
 * the copy, not those of the request.
 */
#include "finance/bank/ChequeCopies.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"
#include "ui/NumberMask.h"
#include "ui/TImprime.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

// A page has ten item rows, filled or blank, between fifteen header lines and eight footer lines,
// so it is 33 lines long whatever the copy holds. Changing this number changes the page length and
// the sheet count together.
constexpr int kLinhasPorFolha = 10;
const QString kMascara = QStringLiteral("###,###,###,##0.00");

QString valorImpresso(const Decimal& v)
{
    return ui::formatNumber(v, kMascara);
}

// Two bars around 132 blanks give the 134 columns that the other framed lines must also reach, or
// the right border breaks.
QString vazia()
{
    return QLatin1Char('|') + Space(132) + QLatin1Char('|');
}

QString traco()
{
    return QLatin1Char('+') + Replicate(QStringLiteral("-"), 132) + QLatin1Char('+');
}

// Each run of dashes is two longer than the matching column in linhaItem, for the blank on either
// side of the text. The seven runs add up to 126, and the eight crosses bring the line to 134.
QString regraTabela()
{
    QString r = QStringLiteral("+");
    for (int n : {19, 14, 9, 29, 11, 38, 6})
        r += Replicate(QStringLiteral("-"), n) + QLatin1Char('+');
    return r;
}

// A numeric text is zero-filled, so "123" in six digits becomes "000123". Text that is no number
// keeps its characters and is padded on the right instead, as "12A" is with three blanks.
QString numeroDe(const QString& texto, int digitos)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? StrZero(n, digitos) : PadR(texto.trimmed(), digitos);
}

// Joins fields that are already padded; it neither pads nor cuts. The seven widths add up to 112,
// the six separators take 18 and the two ends 4, which makes 134.
QString linhaItem(const QStringList& campos)
{
    return QStringLiteral("| ") + campos.join(QStringLiteral(" | ")) + QStringLiteral(" |");
}

// The widths here must stay equal to those in linhaDoItem, or the filler rows fall out of line
// with the table.
QString itemEmBranco()
{
    return linhaItem({Space(17), Space(12), Space(7), Space(27), Space(9), Space(36), Space(4)});
}

// With `repetido` the row belongs to the same title as the row above it, so just the expense's
// description and value are printed and the title's own columns stay blank.
QString linhaDoItem(const ChequeCopies::Item& i, bool repetido)
{
    // An item without a value leaves the column blank, which keeps it apart from an expense of
    // zero.
    QString v = i.valor ? valorImpresso(*i.valor) : QString();
    // A value too wide for its nine columns is replaced whole, since cutting digits would print a
    // wrong amount. 123456.78 takes ten characters with its separators and shows as nine
    // asterisks.
    if (v.size() > 9)
        v = Replicate(QStringLiteral("*"), 9);
    // PadR fills short text, and the cut before it keeps long text from pushing the later columns
    // to the right.
    const auto corte = [](const QString& t, int n) { return PadR(t.left(n), n); };
    if (repetido)
        return linhaItem(
            {Space(17), Space(12), Space(7), corte(i.descricao, 27), PadL(v, 9), Space(36), Space(4)});
    return linhaItem({corte(i.fornecedor, 17), corte(i.documento, 12),
                      StrZero(i.parcela, 3) + QLatin1Char('/') + StrZero(i.parcelaTotal, 3),
                      corte(i.descricao, 27), PadL(v, 9), corte(i.observacao, 36), corte(i.empresa, 4)});
}

}  // namespace

// A code that is not an integer gives none without a query being run.
std::optional<ChequeCopies::Conta> ChequeCopies::conta(const QString& codigo)
{
    bool numero = false;
    const int c = codigo.trimmed().toInt(&numero);
    if (!numero)
        return std::nullopt;
    QSqlQuery q =
        consultar(QStringLiteral("select CT_REGISTRO, CT_NUMCHEQUE from CONTAS where CT_CODIGO = :CODIGO"),
                  {{QStringLiteral("CODIGO"), c}});
    if (!db::nextRow(q))
        return std::nullopt;
    bool ok = false;
    // A stored last number of "123" comes back as "000123". A null, blank, non-numeric or negative
    // one falls back to the first number.
    const qint64 ultimo = q.value(1).toString().trimmed().toLongLong(&ok);
    return Conta{q.value(0).toInt(), ok && ultimo >= 0 ? StrZero(ultimo, 6) : QStringLiteral("000001")};
}

// The bounds are just trimmed here, so the caller passes them in the stored, zero-filled form. The
// numbers are text: "000099" sorts before "000100", while a bare "99" would sort after it.
QList<ChequeCopies::Copia> ChequeCopies::copias(int conta, const QString& inicial, const QString& final)
{
    return lerCopias(QStringLiteral("C.CT_REGISTRO = :CONTA and C.CC_NUMCHEQUE >= :INICIAL and "
                                    "C.CC_NUMCHEQUE <= :FINAL"),
                     {{QStringLiteral("CONTA"), conta},
                      {QStringLiteral("INICIAL"), inicial.trimmed()},
                      {QStringLiteral("FINAL"), final.trimmed()}});
}

std::optional<ChequeCopies::Copia> ChequeCopies::copia(int registro)
{
    const QList<Copia> c =
        lerCopias(QStringLiteral("C.CC_REGISTRO = :COPIA"), {{QStringLiteral("COPIA"), registro}});
    return c.isEmpty() ? std::nullopt : std::optional<Copia>(c.first());
}

// `condicao` is put into the SQL as text, so it must be a fixed condition on the aliases C, T or
// B, with its values bound through `valores`. The left joins keep a copy whose account or bank is
// not found; those fields are then empty.
QList<ChequeCopies::Copia> ChequeCopies::lerCopias(const QString& condicao, const QVariantMap& valores)
{
    QList<Copia> lista;
    QSqlQuery q = consultar(
        QStringLiteral("select C.CC_REGISTRO, C.CC_NUMCHEQUE, C.CC_PORTADOR, C.CC_LOCALIDADE, C.CC_DATA, "
                       "C.CC_VISADO, C.CC_CRUZADO, C.CC_ASSINATURA1, C.CC_ASSINATURA2, C.CC_ASSINATURA3, "
                       "C.CC_IMPRESSO, T.CT_AGENCIA, T.CT_AGENCIADIG, T.CT_CONTA, T.CT_DIG, T.CT_CODIGO, "
                       "B.BC_CODIGO, B.BC_DESCRICAO, C.CT_REGISTRO from COPIACHEQUE C "
                       "left join CONTAS T on T.CT_REGISTRO = C.CT_REGISTRO "
                       "left join BANCOS B on B.BC_CODIGO = T.BC_CODIGO where %1 "
                       "order by C.CC_NUMCHEQUE, C.CC_REGISTRO")
            .arg(condicao),
        valores);
    while (db::nextRow(q)) {
        Copia c;
        c.registro = q.value(0).toInt();
        c.numero = q.value(1).toString().trimmed();
        c.portador = q.value(2).toString().trimmed();
        c.localidade = q.value(3).toString().trimmed();
        c.data = q.value(4).toDate();
        // Just an "S" sets the mark; null or any other letter reads as false.
        c.visado = q.value(5).toString().trimmed() == QLatin1String("S");
        c.cruzado = q.value(6).toString().trimmed() == QLatin1String("S");
        for (int i = 0; i < 3; ++i)
            c.assinaturas[i] = q.value(7 + i).toString().trimmed();
        c.impresso = q.value(10).toString().trimmed() == QLatin1String("S");
        c.agencia = q.value(11).toString().trimmed();
        c.agenciaDigito = q.value(12).toString().trimmed();
        c.conta = q.value(13).toString().trimmed();
        c.contaDigito = q.value(14).toString().trimmed();
        c.codigoConta = q.value(15).toInt();
        c.banco = q.value(16).toString().trimmed();
        c.bancoNome = q.value(17).toString().trimmed();
        c.contaRegistro = q.value(18).toInt();
        lista << c;
    }
    // The copies are all in the list by now, so this result is closed before the queries for each
    // copy begin.
    q.finish();
    for (Copia& c : lista) {
        const QVariantMap chave{{QStringLiteral("COPIA"), c.registro}};
        // One row comes back for each expense line of each title: a title with three expenses
        // gives three rows, and one with none gives a single row whose description and value are
        // null. The order keeps the rows of a title together, which linhas relies on to blank the
        // repeated columns.
        QSqlQuery i = consultar(
            QStringLiteral(
                "select I.TI_REGISTRO, F.FO_FANTASIA, T.TI_DUPLICATA, T.TI_PARCELA, T.TI_PARCELATOTAL, "
                "L.IT_DESCRICAO, L.IT_VLRTOTAL, T.TI_OBSERVACAO1, T.CECODEMP from COPIACHEQUEITENS I "
                "left join FORTITULOS T on T.TI_REGISTRO = I.TI_REGISTRO "
                "left join FORTITITENS L on L.TI_REGISTRO = I.TI_REGISTRO "
                "left join FORNECEDORES F on F.CFCODIGO = T.CFCODIGO "
                "where I.CC_REGISTRO = :COPIA order by I.CI_REGISTRO, L.IT_REGISTRO"),
            chave);
        while (db::nextRow(i)) {
            Item item;
            item.titulo = i.value(0).toInt();
            item.fornecedor = i.value(1).toString().trimmed();
            item.documento = i.value(2).toString().trimmed();
            item.parcela = i.value(3).toInt();
            item.parcelaTotal = i.value(4).toInt();
            item.descricao = i.value(5).toString().trimmed();
            if (!i.value(6).isNull())
                item.valor = valorDeTitulo(i.value(6));
            item.observacao = i.value(7).toString().trimmed();
            item.empresa = i.value(8).toString().trimmed();
            c.itens << item;
        }
        i.finish();
        // The total needs its own query without the expense lines. Summed over the item rows
        // above, a title of 100 with three expenses would count as 300.
        QSqlQuery t = consultar(QStringLiteral("select sum(T.TI_VLRTITULO) from COPIACHEQUEITENS I "
                                               "left join FORTITULOS T on T.TI_REGISTRO = I.TI_REGISTRO "
                                               "where I.CC_REGISTRO = :COPIA"),
                                chave);
        // The sum is null for a copy without titles, and the total then keeps its initial value.
        if (db::nextRow(t) && !t.value(0).isNull())
            c.total = valorDeTitulo(t.value(0));
        t.finish();
        // Being cancelled is not stored on the copy. It is found through a bank movement that
        // carries the cheque's number on the same account, so one matching row is enough.
        QSqlQuery x = consultar(
            QStringLiteral(
                "select first 1 1 from BANCOMOV where MB_DOCUMENTO = :NUMERO and CT_REGISTRO = :CONTA "
                "and MB_CHEQUE_CANCELADO = 'S' and MB_TIPO = 'C' and MB_ORIGEM = 'L' and "
                "MB_EFETIVADO = 'S'"),
            {{QStringLiteral("NUMERO"), c.numero}, {QStringLiteral("CONTA"), c.contaRegistro}});
        c.cancelado = db::nextRow(x);
    }
    return lista;
}

// Builds the sheets one after the other: a header, up to ten item rows, then a footer that fills
// the sheet up. The widths in each line add up to 134, so text of free length is cut as well as
// padded.
QStringList ChequeCopies::linhas(const Copia& c)
{
    // Rounds up: 10 items take one sheet and 11 take two. The minimum of one covers a copy without
    // items, which still prints a sheet.
    const int folhas = std::max(1, int((c.itens.size() + kLinhasPorFolha - 1) / kLinhasPorFolha));
    // The amount in words fills exactly two lines of 130. Asterisks take up the unused space, so
    // nothing can be written in after the words.
    const QString extenso = (ValorPorExtenso(c.total).leftJustified(260, QLatin1Char('*'))).left(260);
    // Both forms are 38 wide (4 + 28 + 6 for the cancelled one), which keeps the rest of the line
    // in place.
    const QString marca =
        c.cancelado ? Space(4) + QStringLiteral("* * * CHEQUE CANCELADO * * *") + Space(6) : Space(38);
    const QString totalTexto = PadL(QLatin1Char('(') + valorImpresso(c.total) + QLatin1Char(')'), 26);
    const QString data = c.localidade + QStringLiteral(", ") + StrZero(c.data.day(), 2) +
                         QStringLiteral(" de ") + NomeDoMes(c.data.month()) + QStringLiteral(" de ") +
                         StrZero(c.data.year(), 4);

    // The total and the amount in words appear on the first sheet alone. Later sheets show
    // "(CONTINUACAO)" and rows of asterisks there, so that no second sheet can pass for another
    // cheque of the same value.
    const auto cabecalho = [&](int folha) {
        QString segunda = QStringLiteral("| ") + PadR(QStringLiteral("CHEQUE: ") + c.numero, 15) + marca;
        // The blank run of 51 stands for the sheet counter and its gap, 14 + 37, so the total ends
        // at the same column with one sheet or several.
        if (folhas == 1)
            segunda += Space(51) + totalTexto;
        else
            segunda += QStringLiteral("Folha: ") + StrZero(folha, 3) + QLatin1Char('/') + StrZero(folhas, 3) +
                       Space(37) + (folha == 1 ? totalTexto : PadL(QStringLiteral("(CONTINUACAO)"), 26));
        segunda += QStringLiteral(" |");
        const QString asteriscos = Replicate(QStringLiteral("*"), 130);
        return QStringList{
            traco(),
            segunda,
            vazia(),
            QStringLiteral("| ") + (folha == 1 ? extenso.left(130) : asteriscos) + QStringLiteral(" |"),
            QStringLiteral("| ") + (folha == 1 ? extenso.mid(130, 130) : asteriscos) + QStringLiteral(" |"),
            vazia(),
            QStringLiteral("| ") + PadR(c.portador.left(130), 130) + QStringLiteral(" |"),
            vazia(),
            QLatin1Char('|') + PadL(data.left(131), 131) + QStringLiteral(" |"),
            vazia(),
            vazia(),
            QLatin1Char('+') + Replicate(QStringLiteral("-"), 44) + QLatin1Char('+') +
                Replicate(QStringLiteral("-"), 87) + QLatin1Char('+'),
            QStringLiteral("| ") +
                PadR(c.visado ? QStringLiteral("Visado..: Sim") : QStringLiteral("Visado..: Nao"), 42) +
                QStringLiteral(" | ") +
                PadR(QStringLiteral("Agencia: ") + numeroDe(c.agencia, 6) + QLatin1Char('-') +
                         c.agenciaDigito,
                     39) +
                PadR(QStringLiteral("Conta: ") + numeroDe(c.conta, 10) + QLatin1Char('-') + c.contaDigito,
                     39) +
                PadR(QStringLiteral("CC: ") + StrZero(c.codigoConta, 3), 8) + QLatin1Char('|'),
            QStringLiteral("| ") +
                PadR(c.cruzado ? QStringLiteral("Cruzado.: Sim") : QStringLiteral("Cruzado.: Nao"), 42) +
                QStringLiteral(" | ") + PadR((c.banco + QStringLiteral(" - ") + c.bancoNome).left(86), 86) +
                QLatin1Char('|'),
            regraTabela()};
    };
    // Takes the number of rows already on the sheet and adds blank ones up to ten, so the
    // signatures fall at the same height on each sheet.
    const auto rodape = [&](int linhasNaFolha) {
        QStringList r;
        for (int i = linhasNaFolha; i < kLinhasPorFolha; ++i)
            r << itemEmBranco();
        r << regraTabela()
          << QLatin1Char('|') + Space(3) + PadR(QStringLiteral("Assinaturas"), 129) + QLatin1Char('|')
          << vazia() << vazia();
        // Three blocks of 3 + 40 columns, a closing gap of 3 and the two bars make 134. An empty
        // signature still gets its line to sign on.
        QString tracos = QStringLiteral("|"), nomes = QStringLiteral("|");
        for (const QString& a : c.assinaturas) {
            tracos += Space(3) + Replicate(QStringLiteral("-"), 40);
            nomes += Space(3) + PadR(a.left(40), 40);
        }
        r << tracos + Space(3) + QLatin1Char('|') << nomes + Space(3) + QLatin1Char('|') << traco()
          << QString();
        return r;
    };

    // A copy that pays no title (a one-off cheque) still shows one line:
    // blank columns, instalment 000/000 and a value of 0,00.
    QList<Item> itens = c.itens;
    if (itens.isEmpty()) {
        Item vazio;
        // The value has to be set, because an item without one would print a blank column instead
        // of zero.
        vazio.valor = Decimal();
        itens << vazio;
    }
    QStringList saida = cabecalho(1);
    // `anterior` starts at a key the titles are not expected to have, so the first row prints its
    // title columns.
    int folha = 1, naFolha = 0, anterior = -1;
    for (const Item& i : itens) {
        // The break is made when another row is waiting, not when the tenth is written. Exactly
        // ten items therefore end on one sheet, in step with the count in `folhas`. Resetting
        // `anterior` prints the title's columns again when its expenses run on to the next sheet.
        if (naFolha == kLinhasPorFolha) {
            saida << rodape(naFolha);
            saida << cabecalho(++folha);
            naFolha = 0;
            anterior = -1;
        }
        saida << linhaDoItem(i, i.titulo == anterior);
        anterior = i.titulo;
        ++naFolha;
    }
    saida << rodape(naFolha);
    return saida;
}

// The lines from linhas bring their own headers and page length, so the output's header is turned
// off and its line limit lifted, both before it opens.
bool ChequeCopies::abrir(ui::TImprime& saida)
{
    saida.Linhas = ui::TImprime::SemLimiteDeLinhas;
    saida.ImprimeCabecalho = false;
    // An output that cannot open (no printer configured, a port that is
    // not there) throws its reason for the clerk, before anything is marked.
    saida.IniciarImpressao();
    return true;
}

// The whole list is written once per `via`, not each copy several times over: copies A and B with
// two `vias` come out as A, B, A, B. A count of zero or less prints once.
void ChequeCopies::escrever(ui::TImprime& saida, const QList<Copia>& lista, int vias)
{
    for (int via = 0; via < std::max(vias, 1); ++via)
        for (const Copia& c : lista)
            for (const QString& l : linhas(c))
                saida.ImprimirLinha(l);
    saida.FinalizarImpressao();
}

bool ChequeCopies::imprimir(ui::TImprime& saida, const Pedido& p)
{
    if (!abrir(saida))
        return false;
    // The output is open: the copies printed now for the first time keep
    // these signatures and marks.
    {
        db::UnitOfWork work;
        // Copies already marked "S" are left out by the condition and keep their first signatures
        // and marks, though they are printed again with the rest of the range. A null mark counts
        // as not printed.
        executarNaUnidade(
            work,
            QStringLiteral("update COPIACHEQUE set CC_ASSINATURA1 = :A1, CC_ASSINATURA2 = :A2, "
                           "CC_ASSINATURA3 = :A3, CC_VISADO = :VISADO, CC_CRUZADO = :CRUZADO, "
                           "CC_IMPRESSO = 'S' where CT_REGISTRO = :CONTA and CC_NUMCHEQUE >= :INICIAL "
                           "and CC_NUMCHEQUE <= :FINAL and coalesce(CC_IMPRESSO, 'N') <> 'S'"),
            {{QStringLiteral("A1"), p.assinaturas[0]},
             {QStringLiteral("A2"), p.assinaturas[1]},
             {QStringLiteral("A3"), p.assinaturas[2]},
             {QStringLiteral("VISADO"), p.visado ? QStringLiteral("S") : QStringLiteral("N")},
             {QStringLiteral("CRUZADO"), p.cruzado ? QStringLiteral("S") : QStringLiteral("N")},
             {QStringLiteral("CONTA"), p.conta},
             {QStringLiteral("INICIAL"), p.inicial.trimmed()},
             {QStringLiteral("FINAL"), p.final.trimmed()}});
        work.commit();
    }
    // Reads the range after the commit, so that each copy prints what it now holds, which may
    // differ from the request for copies printed earlier.
    escrever(saida, copias(p.conta, p.inicial, p.final), p.vias);
    return true;
}

bool ChequeCopies::imprimirCopia(ui::TImprime& saida, int registro, int vias)
{
    // The copy is looked up first, so an unknown key returns without opening the output.
    if (!copia(registro) || !abrir(saida))
        return false;
    {
        // The signatures and marks it holds now are the ones it keeps.
        db::UnitOfWork work;
        executarNaUnidade(
            work,
            QStringLiteral("update COPIACHEQUE set CC_IMPRESSO = 'S' where CC_REGISTRO = :COPIA "
                           "and coalesce(CC_IMPRESSO, 'N') <> 'S'"),
            {{QStringLiteral("COPIA"), registro}});
        work.commit();
    }
    escrever(saida, {*copia(registro)}, vias);
    return true;
}

// An unknown company gives three empty signatures, the same as a company that has none filled in.
ChequeCopies::Assinaturas ChequeCopies::assinaturas(const QString& empresa)
{
    QSqlQuery q =
        consultar(QStringLiteral("select EM_ASSINATURA1, EM_ASSINATURA2, EM_ASSINATURA3 from EMPRESAS "
                                 "where CECODEMP = :EMPRESA"),
                  {{QStringLiteral("EMPRESA"), empresa}});
    Assinaturas a;
    if (db::nextRow(q))
        for (int i = 0; i < 3; ++i)
            a[i] = q.value(i).toString().trimmed();
    return a;
}

// Changes just the company's signatures. Copies hold their own, so those already printed are not
// affected.
void ChequeCopies::gravarAssinaturas(const QString& empresa, const Assinaturas& a)
{
    db::UnitOfWork work;
    executarNaUnidade(work,
                      QStringLiteral("update EMPRESAS set EM_ASSINATURA1 = :A1, EM_ASSINATURA2 = :A2, "
                                     "EM_ASSINATURA3 = :A3 where CECODEMP = :EMPRESA"),
                      {{QStringLiteral("A1"), a[0]},
                       {QStringLiteral("A2"), a[1]},
                       {QStringLiteral("A3"), a[2]},
                       {QStringLiteral("EMPRESA"), empresa}});
    work.commit();
}

}  // namespace kv::finance::bank
