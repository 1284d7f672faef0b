/*
 * Settles the short code each item's classification prints under and keeps the slots that pair
 * codes with classifications. entrarItem runs once per item: it sets ItemClassFiscal, extends the
 * legend and then calls preencherSlots, which reads that member and so has to come last. The free
 * functions each fetch one value from the database, and an empty result is what sends entrarItem
 * on to its next source.
 */
#include "invoiceprint/ClasseFiscal.h"

#include "invoicing/CabecalhoLeitura.h"

namespace kv::invoiceprint {

namespace {

bool emBranco(const QString& s)
{
    return s.trimmed().isEmpty();
}

// The value is cast so that a classification longer than the column is
// compared, not refused by the engine.
QString primeiraColuna(const QString& sql, const QVariant& valor)
{
    // first() is the map's first value by key, so each query passed in selects a single column. A
    // missing row and a null value both come back as an empty string.
    const QVariantMap linha = invoicing::primeiraLinha(sql, {{QStringLiteral("valor"), valor}});
    return linha.isEmpty() ? QString() : linha.first().toString();
}

}  // namespace

QString ClasseReduzida(const QString& classe)
{
    return primeiraColuna(QStringLiteral("select first 1 PR_CLASSFISCALR from PRODUTOS where PR_CLASSFISCAL = "
                                         "cast(:valor as varchar(100)) and PR_CLASSFISCALR is not null"),
                          classe);
}

QString LegendaClasse(const QString& classe)
{
    return primeiraColuna(QStringLiteral("select first 1 CF_LEGENDA from CLASSIFICACAO_FISCAL where CF_CODIGO = "
                                         "cast(:valor as varchar(100)) and CF_LEGENDA is not null"),
                          classe);
}

QString CodigoNatureza(int registro)
{
    return primeiraColuna(QStringLiteral("select NO_CODIGO from NATUREZAOPE where NO_REGISTRO = :valor"),
                          registro);
}

QString TabelaClasseFiscal::LetraClassFiscal(const QString& classe)
{
    // The whole table is searched for the classification before a free place is taken, so a repeat
    // keeps its code: X gets A1, Y gets A2, X again gets A1. A tenth classification gets an empty
    // string.
    for (int i = 0; i < 9; ++i)
        if (ClasseCodigoA[i] == classe)
            return QStringLiteral("A%1").arg(i + 1);
    for (int i = 0; i < 9; ++i)
        if (ClasseCodigoA[i].isEmpty()) {
            ClasseCodigoA[i] = classe;
            return QStringLiteral("A%1").arg(i + 1);
        }
    return {};
}

void TabelaClasseFiscal::entrarItem(int layoutNota, bool encontrado, const QString& reduzida, const QString& classe)
{
    if (!encontrado)
        return;
    ItemClassFiscal = reduzida.left(3);
    if (layoutNota == 10) {
        // Each source is tried only while the code is still blank. LetraClassFiscal comes last
        // because it uses up one of the nine A-codes.
        if (emBranco(ItemClassFiscal))
            ItemClassFiscal = ClasseReduzida(classe);
        if (emBranco(ItemClassFiscal))
            ItemClassFiscal = LegendaClasse(classe);
        if (emBranco(ItemClassFiscal))
            ItemClassFiscal = LetraClassFiscal(classe);
    }
    // The layout 10 sources are not cut to three characters, so the legend cuts again: a code
    // "Isento" is entered as "(Ise)" while ItemClassFiscal keeps it whole.
    const QString tres = ItemClassFiscal.left(3);
    if (!LegendaClassFiscal.contains(QLatin1Char('(') + tres + QLatin1Char(')')))
        LegendaClassFiscal += QLatin1Char('(') + tres + QStringLiteral(") ") + classe + QStringLiteral("  ");
    preencherSlots(layoutNota, classe);
}

void TabelaClasseFiscal::preencherSlots(int layoutNota, const QString& classe)
{
    const QString vinte = classe.left(20);
    if (layoutNota == 13 || layoutNota == 23 || layoutNota == 29 || layoutNota == 31) {
        // 6 means no slot matched; 1 to 5 is the matching slot. It also stays 6 for the item that
        // first occupies a slot.
        IndiceClasse = 6;
        for (int i = 0; i < 5; ++i)
            if (LetraClasse[i] == ItemClassFiscal) {
                // A match replaces the slot's classification with the current item's, whereas the
                // nine-slot layouts below keep the first one.
                ClasseDaLetra[i] = vinte;
                IndiceClasse = i + 1;
                break;
            }
        const bool ab = layoutNota == 29 || layoutNota == 31;
        // These codes never take a free slot; they show up only if a slot already holds them.
        const bool reservado = ItemClassFiscal == QLatin1String("A") || (ab && ItemClassFiscal == QLatin1String("B"));
        if (IndiceClasse == 6 && !reservado)
            for (int i = 0; i < 5; ++i)
                if (emBranco(LetraClasse[i])) {
                    LetraClasse[i] = ItemClassFiscal;
                    ClasseDaLetra[i] = vinte;
                    break;
                }
        return;
    }
    for (int i = 0; i < 9; ++i)
        if (LetraClasse[i] == ItemClassFiscal)
            return;
    for (int i = 0; i < 9; ++i)
        if (emBranco(LetraClasse[i])) {
            LetraClasse[i] = ItemClassFiscal;
            ClasseDaLetra[i] = vinte;
            return;
        }
}

}  // namespace kv::invoiceprint
