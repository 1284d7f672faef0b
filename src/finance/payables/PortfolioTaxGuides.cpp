/*
 * Decides how the tax-guide button looks for a title and fills the data of a DARF or GPS guide.
 * botao() works from the row's values alone, while preparar() queries the title, the company and
 * the origin title, and tells the caller whether there is something to preview. Nothing is drawn
 * here. preparar() is more than a read: on an open title it also commits the reference and the
 * assessment date.
 */
#include "finance/payables/PortfolioTaxGuides.h"

#include "db/UnitOfWork.h"
#include "db/Statement.h"
#include "finance/bank/BankSql.h"

#include <QSqlQuery>

namespace kv::finance::payables {

// Type "G" gives a GPS and "D" a DARF, ignoring case and outer spaces. Another type, or a title
// without an origin, disables the button, but the captions still fall back to the DARF ones.
PortfolioTaxGuides::Botao PortfolioTaxGuides::botao(int origem, const QString& tipoGuias,
                                                    const QString& referencia, bool baixado)
{
    Botao b;
    const QString tipo = tipoGuias.trimmed().toUpper();
    const bool gps = tipo == QLatin1String("G");
    b.habilitado = origem > 0 && (gps || tipo == QLatin1String("D"));
    b.legenda = gps ? QStringLiteral("GPS") : QStringLiteral("DARF");
    b.legendaReferencia =
        gps ? QStringLiteral("Identificador (GPS)") : QString::fromUtf8("Nº Referência (DARF)");
    b.referencia = referencia.trimmed();
    b.referenciaHabilitada = b.habilitado && !baixado;
    return b;
}

QString PortfolioTaxGuides::FormatarCnpj(const QString& t)
{
    // Only the length is looked at, so the text must be bare digits: 12345678000195 gives
    // 12.345.678/0001-95, while a CNPJ already punctuated has 18 characters and comes out empty.
    switch (t.size()) {
    case 11:
        return t.left(3) + '.' + t.mid(3, 3) + '.' + t.mid(6, 3) + '-' + t.mid(9, 2);
    case 14:
        return t.left(2) + '.' + t.mid(2, 3) + '.' + t.mid(5, 3) + '/' + t.mid(8, 4) + '-' + t.mid(12, 2);
    case 15:
        return t.left(3) + '.' + t.mid(3, 3) + '.' + t.mid(6, 3) + '/' + t.mid(9, 4) + '-' + t.mid(13, 2);
    default:
        return {};
    }
}

QString PortfolioTaxGuides::textoValorMenor()
{
    return QStringLiteral("Valor de imposto menor que R$ 10,00");
}

PortfolioTaxGuides::Preparo PortfolioTaxGuides::preparar(int registro, const QString& referenciaDigitada,
                                                         const QString& empresa, const QString& cnpj)
{
    Preparo p;
    QSqlQuery t = bank::consultar(
        QStringLiteral(
            "select TI_ORIGEM, FLG_TIPO_GUIAS, REF_RECOLHIMENTO, TI_DTAEMISSAO, TI_DTAVENCIMENTO, "
            "TI_DTABAIXA, IP_COD_RECOLHIMENTO, TI_VLRTOTAL, TI_VLRMULTA, TI_VLRJUROS, TI_VLRTITULO "
            "from FORTITULOS where TI_REGISTRO = :R"),
        {{QStringLiteral("R"), registro}});
    if (!db::nextRow(t))
        return p;
    TFFRdarf_KvMar::Guia& g = p.guia;
    const int origem = t.value(0).toInt();
    p.gps = t.value(1).toString().trimmed().toUpper() == QLatin1String("G");
    const QString digitada = referenciaDigitada.trimmed();
    g.referencia = digitada.isEmpty() ? t.value(2).toString().trimmed() : digitada;
    const QDate emissao = t.value(3).toDate();
    // An emission on 10 February of a leap year gives 29 February. Without an emission date, a
    // null date goes to the guide and to the update below.
    g.apuracao = emissao.isValid() ? QDate(emissao.year(), emissao.month(), emissao.daysInMonth()) : QDate();
    g.vencimento = t.value(4).toDate();
    const bool aberto = t.value(5).isNull();
    g.codigo = t.value(6).toString().trimmed();
    g.principal = bank::decimalLido(t.value(7));
    g.multa = bank::decimalLido(t.value(8));
    g.juros = bank::decimalLido(t.value(9));
    // The total is read from the title, not added up from principal, fine and interest.
    g.total = bank::decimalLido(t.value(10));
    g.cnpj = FormatarCnpj(cnpj.trimmed());

    QSqlQuery e = bank::consultar(
        QStringLiteral(
            "select EM_RAZAO, EM_TELEFONE, "
            "(EM_ENDERECO || ', ' || coalesce(EM_NUMERO, '') || ' ' || coalesce(EM_COMPLEMENTO, '')), "
            "(coalesce(EM_BAIRRO, '') || '  -  ' || EM_CIDADE || ' / ' || EM_ESTADO), EM_CEP "
            "from EMPRESAS where CECODEMP = :E"),
        {{QStringLiteral("E"), empresa}});
    if (db::nextRow(e)) {
        g.empresa = e.value(0).toString().trimmed();
        g.telefone = e.value(1).toString().trimmed();
        g.endereco = e.value(2).toString().trimmed();
        g.bairroCidadeUf = e.value(3).toString().trimmed();
        g.cep = e.value(4).toString().trimmed();
    }
    // The left join keeps the origin title when its supplier is missing; a null FLG_UTILIZACAO
    // counts as 'N'.
    QSqlQuery o =
        bank::consultar(QStringLiteral("select o.TI_DUPLICATA, fo.FO_RAZAO from FORTITULOS o "
                                       "left join FORNECEDORES fo on fo.CFCODIGO = o.CFCODIGO "
                                       "where o.TI_REGISTRO = :O and coalesce(o.FLG_UTILIZACAO, 'N') <> 'S'"),
                        {{QStringLiteral("O"), origem}});
    if (db::nextRow(o)) {
        g.documentoOrigem = o.value(0).toString().trimmed();
        g.fornecedorOrigem = o.value(1).toString().trimmed();
    }

    // A settled title is left untouched. What gets stored is the typed text, not the fallback held
    // in g.referencia, and this runs before the total is tested so that small amounts are saved
    // too.
    if (aberto) {
        db::UnitOfWork work;
        bank::executarNaUnidade(
            work,
            QStringLiteral("update FORTITULOS set REF_RECOLHIMENTO = :REF, DT_APURACAO_REC = :APURACAO "
                           "where TI_REGISTRO = :R"),
            {{QStringLiteral("REF"), digitada},
             {QStringLiteral("APURACAO"), g.apuracao},
             {QStringLiteral("R"), registro}});
        work.commit();
    }
    // 10.00 gives Previa and 9.99 gives ValorMenor; zero or less stays at Nada.
    if (g.total.sign() > 0)
        p.resultado = g.total >= Decimal(10) ? Resultado::Previa : Resultado::ValorMenor;
    return p;
}

}  // namespace kv::finance::payables
