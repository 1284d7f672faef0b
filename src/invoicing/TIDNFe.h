#pragma once

#include <QString>

namespace kv::invoicing {

// An NF-e access key split into its parts. Every part is empty after
// construction, after Limpar and after a key whose check digit is wrong.
// Characters 35 to 44 (emission type, random code, check digit) are not kept.
class TIDNFe {
public:
    QString ID;        // the key as given
    QString CodigoUF;  // characters 1-2
    QString AnoMes;    // 3-6, YYMM
    QString CNPJ;      // 7-20
    QString Modelo;    // 21-22
    QString Serie;     // 23-25
    QString Numero;    // 26-34

    void Limpar();
    // Whether the key's last character is the modulus-11 digit of the
    // characters before it; false for an empty key.
    static bool DigitoValido(const QString& chave);
    // Limpar, then the parts of a valid key; returns the validity. The length
    // is not checked: a shorter valid key gives shorter or empty parts.
    bool Carregar(const QString& chave);
};

}  // namespace kv::invoicing
