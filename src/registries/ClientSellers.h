#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace kv::registries {

// The four seller slots of a client: a slot shows the seller's code, name
// and commission; the client stores the seller's key (VE_REGISTRO,
// VE_REGISTRO2 .. VE_REGISTRO4).
class ClientSellers {
public:
    // What a slot shows after its code was typed or looked up.
    struct Slot {
        QString nome;
        double comissao = 0;
        std::optional<int> registro;  // the key to store; none leaves the column as it was
    };

    // The client column of slot 1..4.
    static QString coluna(int slot);

    // The seller code (VE_CODIGO) of a stored key; empty for a null key or
    // a key no seller has.
    static QString codigoVendedor(const QVariant& veRegistro);

    // The exit step of a slot: a blank code shows nothing; a code no seller
    // of the company has shows "Vendedor não encontrado."; a found seller
    // shows its name and, when the slot showed no commission yet, its own.
    // A slot without a seller's name always shows a commission of 0.
    static Slot mostrar(const QString& codigo, const QString& empresa, double comissaoMostrada);

    // Whether the user may see a seller's commission, by the seller
    // registry's rule: administrators of sellers, when unbound to any seller
    // or bound to this one.
    static bool comissaoVisivel(int usuario, const QString& empresa, int veRegistro);
};

}  // namespace kv::registries
