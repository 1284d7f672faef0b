/*
 * Sets up the data sets, the key procedure and the instalment list used to edit an invoice's
 * titles, and manages one shared instance. The constructor prepares the SQL and the connection but
 * opens nothing. abrir() loads the titles and then, through abrirItens(), the lines of the current
 * one.
 */
#include "finance/payables/TDmPagarTitulos.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"

#include <QPointer>

namespace kv::finance::payables {

namespace {
// QPointer turns null by itself when the object dies, whether through liberar() or its owner, so
// existe() and instancia() never see a stale pointer.
QPointer<TDmPagarTitulos> g_instancia;
}

TDmPagarTitulos::TDmPagarTitulos(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("DmPagarTitulos"));
    sqqPagarTitulos = new db::DataSet(this);
    sqqPagarTitulos->setObjectName(QStringLiteral("sqqPagarTitulos"));
    sqqPagarTitulos->sql() = {QStringLiteral("SELECT * FROM FORTITULOS"), QStringLiteral("WHERE NF_REGISTRO = :NF_REGISTRO")};
    sqqPgTitulosItem = new db::DataSet(this);
    sqqPgTitulosItem->setObjectName(QStringLiteral("sqqPgTitulosItem"));
    sqqPgTitulosItem->sql() = {QStringLiteral("SELECT * FROM FORTITITENS"),
                               QStringLiteral("WHERE TI_REGISTRO = :TI_REGISTRO")};
    // Must come last, because it uses both data sets created above.
    DataModuleCreate();
}

// Defined here, where StoredProcedure is a complete type, as the unique_ptr needs to delete it.
TDmPagarTitulos::~TDmPagarTitulos() = default;

void TDmPagarTitulos::DataModuleCreate()
{
    sqqPagarTitulos->setConnectionName(QString::fromLatin1(db::kSecondConnection));
    sqqPgTitulosItem->setConnectionName(QString::fromLatin1(db::kSecondConnection));
    sp_ForTitulos = std::make_unique<db::StoredProcedure>(QStringLiteral("SP_GENERATOR_FORTITULOS"),
                                                          QString::fromLatin1(db::kSecondConnection));
}

Decimal TDmPagarTitulos::SOMATTOT() const
{
    Decimal soma;
    for (const Parcela& p : cdsPagarTit)
        soma += p.Valor;
    return soma;
}

void TDmPagarTitulos::abrir(int notaFiscal)
{
    sqqPagarTitulos->close();
    sqqPagarTitulos->setParam(QStringLiteral("NF_REGISTRO"), notaFiscal);
    sqqPagarTitulos->open();
    abrirItens();
}

// Nothing links the two sets, so call this again after moving to another title. With no current
// title the key is 0 and the set is opened all the same.
void TDmPagarTitulos::abrirItens()
{
    sqqPgTitulosItem->close();
    const QVariant titulo = sqqPagarTitulos->isOpen() && !sqqPagarTitulos->isEmpty()
                                ? sqqPagarTitulos->value(QStringLiteral("TI_REGISTRO"))
                                : QVariant(0);
    sqqPgTitulosItem->setParam(QStringLiteral("TI_REGISTRO"), titulo.toInt());
    sqqPgTitulosItem->open();
}

int TDmPagarTitulos::novaChave()
{
    sp_ForTitulos->execute();
    return sp_ForTitulos->param(QStringLiteral("REGISTRO")).toInt();
}

// The owner counts only on the call that creates the instance; later calls ignore it.
TDmPagarTitulos& TDmPagarTitulos::instancia(QObject* dono)
{
    if (!g_instancia)
        g_instancia = new TDmPagarTitulos(dono);
    return *g_instancia;
}

bool TDmPagarTitulos::existe()
{
    return !g_instancia.isNull();
}

void TDmPagarTitulos::liberar()
{
    delete g_instancia.data();
}

}  // namespace kv::finance::payables
