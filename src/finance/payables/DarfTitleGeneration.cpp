/*
 * Gathers the PIS, COFINS and IRRF amounts of a company's supplier invoices over a range of days
 * into one payable title per tax, owed to the configured authority. verificar gives the text that
 * stops a run before it starts; gerar reads the invoices and then, in one unit of work, deletes
 * the open titles of an earlier run, relinks the invoices and inserts the new titles. Old titles
 * are found through the invoice links, so the links are cleared only after the deletes. Refusals
 * and database errors inside that unit leave gerar as Recusa.
 */
#include "finance/payables/DarfTitleGeneration.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"

#include <QSqlQuery>

namespace kv::finance::payables {

namespace {

// Link column and amount column of each tax. Both share one index with the impostos of the
// request, the despesas of the configuration and porImposto in gerar, so a reordering has to be
// made in all of them together.
const char* const kLigacao[3] = {"TI_PIS_DARF_TITULO", "TI_COFINS_DARF_TITULO", "TI_IRRF_DARF_TITULO"};
const char* const kValor[3] = {"NF_VLRPIS", "NF_VLRCOFINS", "NF_VLRIRRF"};

QString ligacao(int i)
{
    return QString::fromLatin1(kLigacao[i]);
}

// The invoices of the run: the company's of the period, of the supplier when
// one is chosen.
QString notasDoPeriodo(const DarfTitleGeneration::Pedido& p, QVariantMap& v, const QString& alias)
{
    v.insert(QStringLiteral("EMPRESA"), p.empresa);
    v.insert(QStringLiteral("INICIO"), QDate(p.ano, p.mes, p.diaInicial).startOfDay());
    // The upper bound is the start of the day after and is excluded, so an invoice timed 18:00 on
    // the last day still counts: days 1 to 15 run from the 1st at 00:00 up to, but not including,
    // the 16th at 00:00.
    v.insert(QStringLiteral("FIM"), QDate(p.ano, p.mes, p.diaFinal).addDays(1).startOfDay());
    QString c = alias + QStringLiteral(".CECODEMP = :EMPRESA and ") + alias +
                QStringLiteral(".NF_DTAEMISSAO >= :INICIO and ") + alias +
                QStringLiteral(".NF_DTAEMISSAO < :FIM");
    if (p.fornecedor != 0) {
        c += QStringLiteral(" and ") + alias + QStringLiteral(".CFCODIGO = :FORNECEDOR");
        v.insert(QStringLiteral("FORNECEDOR"), p.fornecedor);
    }
    return c;
}

// One SQL piece per ticked tax, in index order, for the caller to join. gerar puts the result
// inside parentheses or a set list, so at least one tax must be ticked, as verificar demands.
QStringList marcados(const DarfTitleGeneration::Pedido& p, const std::function<QString(int)>& texto)
{
    QStringList l;
    for (int i = 0; i < 3; ++i)
        if (p.impostos[i])
            l << texto(i);
    return l;
}

}  // namespace

bool DarfTitleGeneration::Configuracao::completa() const
{
    // One expense account is enough. A null column was read as 0 by toInt, so it counts as not
    // configured.
    return fornecedor != 0 && (despesas[0] != 0 || despesas[1] != 0 || despesas[2] != 0);
}

std::optional<DarfTitleGeneration::Configuracao> DarfTitleGeneration::configuracao(const QString& empresa)
{
    QSqlQuery q = bank::consultar(
        QStringLiteral("select first 1 CFCODIGO_RECO, DS_REGISTROPIS, DS_REGISTROCOFINS, DS_REGISTROIRRF "
                       "from CODIGOS where CECODEMP = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), empresa}});
    if (!db::nextRow(q))
        return std::nullopt;
    Configuracao c;
    c.fornecedor = q.value(0).toInt();
    for (int i = 0; i < 3; ++i)
        c.despesas[i] = q.value(1 + i).toInt();
    return c;
}

QString DarfTitleGeneration::textoParametros()
{
    return QString::fromUtf8("Parâmetros não informados para geração\n"
                             "Entre em \"Utilitários\\Configurador do Sistema\" aba \"Pagar-Receber\" \n"
                             "e configure os campos para DARF.");
}

// Gives the text of the first check that fails, or an empty string when the run may start; the
// checks that need no database come first.
QString DarfTitleGeneration::verificar(const Pedido& p)
{
    if (p.diaFinal < p.diaInicial)
        return QStringLiteral("Data inicial não pode ser maior que data final !");
    if (!p.impostos[Pis] && !p.impostos[Cofins] && !p.impostos[Irrf])
        return QStringLiteral("Informe ao menos 1 tipo de imposto a ser gerado !");
    const std::optional<Configuracao> c = configuracao(p.empresa);
    if (!c || !c->completa())
        return textoParametros();
    return {};
}

QStringList DarfTitleGeneration::observacoes(const QStringList& notas)
{
    const QString lista = QStringLiteral("NF(s): ") + notas.join(QStringLiteral(", "));
    QStringList linhas;
    QString linha;
    // Broken after a comma where the next number would pass the width.
    for (const QString& parte : lista.split(QLatin1Char(' '))) {
        // With four-digit numbers, "NF(s): 1001, 1002, 1003, 1004, 1005," is 36 characters; a
        // sixth would make at least 41, so it opens the next line.
        const QString junto = linha.isEmpty() ? parte : linha + QLatin1Char(' ') + parte;
        if (junto.size() <= 40) {
            linha = junto;
            continue;
        }
        linhas << linha;
        linha = parte.left(40);
    }
    if (!linha.isEmpty())
        linhas << linha;
    // Four lines match the four TI_OBSERVACAO columns; numbers beyond them are left out of the
    // text, while their amounts still count in the title.
    return linhas.mid(0, 4);
}

// Returns the titles made, in tax order. progresso, when given, is called after each invoice is
// linked, before the titles are inserted and committed, so a full count does not yet mean success.
QList<DarfTitleGeneration::Titulo> DarfTitleGeneration::gerar(const Pedido& p,
                                                              const std::function<void(int, int)>& progresso)
{
    const std::optional<Configuracao> config = configuracao(p.empresa);
    if (!config || !config->completa())
        throw Recusa(textoParametros());

    // 1. The invoices with a checked tax above 0, and the authority's name.
    QVariantMap v;
    // The join does not depend on the invoice: it attaches the authority's row to each one. If
    // that code is absent from FORNECEDORES the join yields nothing and the run ends as if no
    // invoice were found. The amounts of all three taxes are read, and unticked ones are skipped
    // later.
    QString sql = QStringLiteral("select A.NF_REGISTRO, A.NF_NUMERO, ") +
                  QStringLiteral("cast(coalesce(A.NF_VLRPIS, 0) as numeric(18,4)), "
                                 "cast(coalesce(A.NF_VLRCOFINS, 0) as numeric(18,4)), "
                                 "cast(coalesce(A.NF_VLRIRRF, 0) as numeric(18,4)), F.FO_RAZAO "
                                 "from NOTAENTRADA A join FORNECEDORES F on F.CFCODIGO = :RECO where ") +
                  notasDoPeriodo(p, v, QStringLiteral("A")) + QStringLiteral(" and (") +
                  marcados(p,
                           [](int i) {
                               return QStringLiteral("coalesce(A.") + QString::fromLatin1(kValor[i]) +
                                      QStringLiteral(", 0) > 0");
                           })
                      .join(QStringLiteral(" or ")) +
                  QStringLiteral(") order by A.CFCODIGO, A.NF_REGISTRO");
    v.insert(QStringLiteral("RECO"), config->fornecedor);
    struct Nota {
        int registro;
        QString numero;
        Decimal valores[3];
    };
    QList<Nota> notas;
    QString portador;
    {
        QSqlQuery q = bank::consultar(sql, v);
        while (db::nextRow(q)) {
            Nota n{q.value(0).toInt(), q.value(1).toString(), {}};
            for (int i = 0; i < 3; ++i)
                n.valores[i] = bank::decimalLido(q.value(2 + i));
            notas << n;
            portador = q.value(5).toString();
        }
    }
    // Thrown before the unit of work, so a run that finds nothing leaves the earlier titles as
    // they are.
    if (notas.isEmpty())
        throw Recusa(QString::fromUtf8("Nenhum lançamento encontrado, verifique !"));

    QList<Titulo> titulos;
    try {
        // The commit is the last statement of this block, so an error on the way never reaches it
        // with half the steps done.
        db::UnitOfWork work;
        // 3. The open titles an earlier run made for these invoices and taxes.
        QVariantMap vd;
        const QString periodo = notasDoPeriodo(p, vd, QStringLiteral("N"));
        const QStringList ligados = marcados(
            p, [](int i) { return QStringLiteral("N.") + ligacao(i) + QStringLiteral(" = T.TI_REGISTRO"); });
        // The items go first: they are found through their titles, which must still exist. Both
        // deletes use the same test, so no title goes without its items.
        bank::executarNaUnidade(
            work,
            QStringLiteral(
                "delete from FORTITITENS I where I.TI_REGISTRO in (select T.TI_REGISTRO from FORTITULOS T "
                "where T.TI_DTABAIXA is null and T.TI_GERADOAUTO = 'S' and exists (select 1 from "
                "NOTAENTRADA N where ") +
                periodo + QStringLiteral(" and (") + ligados.join(QStringLiteral(" or ")) +
                QStringLiteral(")))"),
            vd);
        // Needs the invoice links still in place, so clearing them has to wait until after this
        // statement.
        bank::executarNaUnidade(
            work,
            QStringLiteral(
                "delete from FORTITULOS T where T.TI_DTABAIXA is null and T.TI_GERADOAUTO = 'S' and "
                "exists (select 1 from NOTAENTRADA N where ") +
                periodo + QStringLiteral(" and (") + ligados.join(QStringLiteral(" or ")) +
                QStringLiteral("))"),
            vd);
        // 4. Links to anything but an open title are cleared.
        const QStringList limpar = marcados(p, [](int i) {
            const QString c = ligacao(i);
            return c +
                   QStringLiteral(
                       " = case when exists (select 1 from FORTITULOS T where T.TI_REGISTRO = N.") +
                   c + QStringLiteral(" and T.TI_DTABAIXA is null) then N.") + c +
                   QStringLiteral(" else null end");
        });
        // Invoices of the period with no ticked tax above 0 are not in `notas`, so step 5 does not
        // touch them; this update is what removes their links to the deleted titles.
        bank::executarNaUnidade(work,
                                QStringLiteral("update NOTAENTRADA N set ") +
                                    limpar.join(QStringLiteral(", ")) + QStringLiteral(" where ") + periodo,
                                vd);
        if (p.fornecedor != 0) {
            // A title deleted for one supplier's run may have carried other
            // suppliers' invoices too: their links to it go, none is left
            // pointing at nothing.
            Pedido todos = p;
            // Say title 900 carries invoices of suppliers 10 and 20. A run for supplier 10 deletes
            // it, and with fornecedor at 0 the condition also covers supplier 20's invoice, whose
            // link to 900 becomes null.
            todos.fornecedor = 0;
            QVariantMap vt;
            const QString todasDoPeriodo = notasDoPeriodo(todos, vt, QStringLiteral("N"));
            // Unlike the update above, this one tests only that the title exists, so other
            // suppliers' links to titles no longer open stay.
            const QStringList soltas = marcados(p, [](int i) {
                const QString c = ligacao(i);
                return c +
                       QStringLiteral(
                           " = case when exists (select 1 from FORTITULOS T where T.TI_REGISTRO = N.") +
                       c + QStringLiteral(") then N.") + c + QStringLiteral(" else null end");
            });
            bank::executarNaUnidade(work,
                                    QStringLiteral("update NOTAENTRADA N set ") +
                                        soltas.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                                        todasDoPeriodo,
                                    vt);
        }

        // 5. Each invoice's taxes go to their title.
        Titulo porImposto[3] = {{Pis, 0, {}, {}}, {Cofins, 0, {}, {}}, {Irrf, 0, {}, {}}};
        int feitas = 0;
        for (const Nota& n : notas) {
            QVariantMap vl{{QStringLiteral("NOTA"), n.registro}};
            QStringList sets;
            for (int i = 0; i < 3; ++i) {
                if (!p.impostos[i])
                    continue;
                if (n.valores[i].sign() > 0) {
                    Titulo& t = porImposto[i];
                    // A registro of 0 means no title yet. The number is drawn at the first invoice
                    // with an amount, so a tax without amounts uses none up and is skipped when
                    // the titles are inserted.
                    if (t.registro == 0) {
                        QSqlQuery g = bank::executarNaUnidade(
                            work, QStringLiteral("select REGISTRO from SP_GENERATOR_FORTITULOS"));
                        if (!db::nextRow(g))
                            throw Recusa(QString::fromUtf8("Erro ao incluir título !"));
                        t.registro = g.value(0).toInt();
                    }
                    // PIS of 10.00 on one invoice and 5.50 on the next make one title of 15.50
                    // that lists both numbers.
                    t.valor += n.valores[i];
                    t.notas << n.numero;
                    sets << ligacao(i) + QStringLiteral(" = :L") + QString::number(i);
                    vl.insert(QStringLiteral("L") + QString::number(i), t.registro);
                } else {
                    // An invoice is picked when one ticked tax is above 0, so another ticked one
                    // may be 0, and its old link must not stay. Unticked taxes keep theirs.
                    sets << ligacao(i) + QStringLiteral(" = null");
                }
            }
            bank::executarNaUnidade(work,
                                    QStringLiteral("update NOTAENTRADA set ") +
                                        sets.join(QStringLiteral(", ")) +
                                        QStringLiteral(" where NF_REGISTRO = :NOTA"),
                                    vl);
            if (progresso)
                progresso(++feitas, int(notas.size()));
        }

        // 6. The titles, with the operation's type, account and cost centre.
        QSqlQuery op = bank::executarNaUnidade(
            work,
            QStringLiteral("select first 1 TP_REGISTRO, CT_REGISTRO, DE_REGISTRO from OPENTRADA "
                           "where OE_CODIGO = '0001' and CECODEMP = :EMPRESA"),
            {{QStringLiteral("EMPRESA"), p.empresa}});
        // Without this operation row the three columns go in as null and the titles are still
        // made.
        const bool temOperacao = db::nextRow(op);
        const QVariant tipo = temOperacao ? op.value(0) : QVariant();
        const QVariant conta = temOperacao ? op.value(1) : QVariant();
        const QVariant centro = temOperacao ? op.value(2) : QVariant();
        QSqlQuery fb = bank::executarNaUnidade(
            work,
            QStringLiteral(
                "select first 1 FB_REGISTRO from FORNCONTA where CFCODIGO = :F order by FB_REGISTRO"),
            {{QStringLiteral("F"), config->fornecedor}});
        const QVariant contaFornecedor = db::nextRow(fb) ? fb.value(0) : QVariant();
        // Names the stage that failed; the outer catch then adds its own prefix, so the final text
        // carries both, ending in the database's message.
        try {
            for (const Titulo& t : porImposto) {
                if (t.registro == 0)
                    continue;
                // May hold fewer than four lines; value() gives an empty string past the end, so
                // each bind below still gets one.
                const QStringList obs = observacoes(t.notas);
                bank::executarNaUnidade(
                    work,
                    QStringLiteral(
                        "insert into FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TP_REGISTRO, CT_REGISTRO, "
                        "DE_REGISTRO, TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_PORTADOR, TI_BAIXADO, TI_PENDENTE, "
                        "TI_VLRTITULO, TI_VLRTOTAL, TI_VLRORIGINAL, TI_GERADOAUTO, TI_DARF_IMPRESSO, "
                        "TI_PARCELA, "
                        "TI_PARCELATOTAL, FB_REGISTRO, TI_OBSERVACAO1, TI_OBSERVACAO2, TI_OBSERVACAO3, "
                        "TI_OBSERVACAO4) values (:R, :EMPRESA, :RECO, :TIPO, :CONTA, :CENTRO, :HOJE, "
                        ":VENCIMENTO, "
                        ":PORTADOR, 'N', 'N', :VALOR, :VALOR, :VALOR, 'S', 'S', 1, 1, :FB, :O1, :O2, :O3, "
                        ":O4)"),
                    {{QStringLiteral("R"), t.registro},
                     {QStringLiteral("EMPRESA"), p.empresa},
                     {QStringLiteral("RECO"), config->fornecedor},
                     {QStringLiteral("TIPO"), tipo},
                     {QStringLiteral("CONTA"), conta},
                     {QStringLiteral("CENTRO"), centro},
                     {QStringLiteral("HOJE"), p.hoje},
                     {QStringLiteral("VENCIMENTO"), p.vencimento},
                     {QStringLiteral("PORTADOR"), portador},
                     {QStringLiteral("VALOR"), QVariant::fromValue(t.valor)},
                     {QStringLiteral("FB"), contaFornecedor},
                     {QStringLiteral("O1"), obs.value(0)},
                     {QStringLiteral("O2"), obs.value(1)},
                     {QStringLiteral("O3"), obs.value(2)},
                     {QStringLiteral("O4"), obs.value(3)}});
                // One item carries the whole value, so item and title agree; imposto picks the
                // expense account of the tax.
                bank::executarNaUnidade(
                    work,
                    QStringLiteral(
                        "insert into FORTITITENS (TI_REGISTRO, IT_REGISTRO, IT_VLRORIGINAL, IT_VLRTOTAL, "
                        "DS_REGISTRO) values (:R, 1, :VALOR, :VALOR, :DESPESA)"),
                    {{QStringLiteral("R"), t.registro},
                     {QStringLiteral("VALOR"), QVariant::fromValue(t.valor)},
                     {QStringLiteral("DESPESA"), config->despesas[t.imposto]}});
                titulos << t;
            }
        } catch (const db::DatabaseError& e) {
            throw Recusa(QStringLiteral("Erro ao gerar títulos, detalhe: ") + e.message());
        }
        // The caller gets `titulos` only if this succeeds.
        work.commit();
    } catch (const Recusa& r) {
        throw Recusa(QString::fromUtf8("Erro ao processar lançamentos, detalhe: ") + r.texto());
    } catch (const db::DatabaseError& e) {
        throw Recusa(QString::fromUtf8("Erro ao processar lançamentos, detalhe: ") + e.message());
    }
    return titulos;
}

}  // namespace kv::finance::payables
