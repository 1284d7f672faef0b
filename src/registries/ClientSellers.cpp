/*
 * Turns the seller code typed in a client's slot into what the slot shows and the key to store,
 * and turns a stored key back into its code. Typed codes are looked up in VENDEDORES by code and
 * company, stored keys by key alone. Nothing is kept between calls, and the right to see a
 * commission is decided by SellerRules from facts gathered here.
 */
#include "registries/ClientSellers.h"

#include "registries/BoundStatement.h"
#include "db/Statement.h"
#include "registries/SellerRules.h"

namespace kv::registries {

QString ClientSellers::coluna(int slot)
{
    // The first slot's column carries no number: slot 1 gives VE_REGISTRO, slot 3 gives
    // VE_REGISTRO3.
    return slot <= 1 ? QStringLiteral("VE_REGISTRO") : QStringLiteral("VE_REGISTRO%1").arg(slot);
}

QString ClientSellers::codigoVendedor(const QVariant& veRegistro)
{
    bool ok = false;
    const int chave = veRegistro.toInt(&ok);
    if (veRegistro.isNull() || !ok)
        return {};
    QSqlQuery q =
        executarComValores(QStringLiteral("select VE_CODIGO from VENDEDORES where VE_REGISTRO = :R"),
                           {{QStringLiteral("R"), chave}});
    return db::nextRow(q) && !q.value(0).isNull() ? q.value(0).toString().trimmed() : QString();
}

ClientSellers::Slot ClientSellers::mostrar(const QString& codigo, const QString& empresa,
                                           double comissaoMostrada)
{
    Slot s;
    const QString texto = codigo.trimmed();
    if (texto.isEmpty())
        return s;
    s.nome = QString::fromUtf8("Vendedor não encontrado.");
    s.comissao = comissaoMostrada;
    bool ok = false;
    // The code is matched as a number, so "007" finds seller 7. Text that is no number skips the
    // query and keeps the not-found name, with no key to store.
    const int numero = texto.toInt(&ok);
    if (ok) {
        QSqlQuery q =
            executarComValores(QStringLiteral("select VE_REGISTRO, VE_DESCRICAO, VE_COMISSAO from VENDEDORES "
                                              "where VE_CODIGO = :C and CECODEMP = :E"),
                               {{QStringLiteral("C"), numero}, {QStringLiteral("E"), empresa}});
        if (db::nextRow(q)) {
            s.registro = q.value(0).toInt();
            s.nome = q.value(1).toString().trimmed();
            // A commission already shown wins over the seller's own: 2.5 stays 2.5, while 0 takes
            // VE_COMISSAO unless that is null.
            if (s.comissao == 0 && !q.value(2).isNull())
                s.comissao = q.value(2).toDouble();
        }
    }
    // The not-found text contains "não", so an unknown code typed over a shown commission of 5
    // ends at 0.
    if (s.nome.isEmpty() || s.nome.contains(QString::fromUtf8("não")))
        s.comissao = 0;
    return s;
}

bool ClientSellers::comissaoVisivel(int usuario, const QString& empresa, int veRegistro)
{
    const bool administrador = SellerRules::administraVendedores(usuario);
    const bool irrestrito = !SellerRules::vinculadoAVendedores(usuario);
    const bool vinculado = veRegistro != 0 && SellerRules::vinculo(empresa, veRegistro, usuario).has_value();
    return SellerRules::aposLocalizar(administrador, irrestrito, vinculado, false, false).comissaoVisivel;
}

}  // namespace kv::registries
