#pragma once

#include <QString>
#include <functional>

#include "finance/collection/OpcoesBoleto.h"

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

class MecanismoCobranca;

// The company as the engine's sender: its name, the HTML block printed on
// the back of the boleto and the address text bank 341 identifies it by.
struct RemetenteCobranca {
    bool encontrado = false;
    QString NomeCedente, Html, Endereco;
};

// A boleto run of an account set to the external engine: the engine is
// created and set for the account, one document is added per title and
// copy, and it prints the boletos or writes the remittance file, which is
// then checked, numbered and, for banks 409 and 341, rewritten.
class BoletosCobreBemX {
public:
    OpcoesBoleto opcoes;
    QString CodigoBanco;  // the chosen account's bank ("341")
    QString caption;
    // After a remittance file was written: the form previews its list.
    std::function<void()> ListaRemessa;

    // The whole run over the selected titles (GerarBoletosCobreBemX). False
    // when the engine could not be started or set; errors of the document
    // loop and of the end of the run reach the caller.
    bool GerarBoletosCobreBemX(db::DataSet& titulos);

    static RemetenteCobranca LerRemetente(const QString& empresa);
    // The account text the engine takes by bank (before the 7-character fill).
    static QString TextoConta(const QString& banco, const QString& conta, const QString& digito);
    // The payer's postal code as the mode sends it.
    static QString CepSacado(const QString& cep, bool remessa);
    // NumeroDocumento of a title.
    static QString NumeroDocumento(const QString& duplicata, int registro);

    // Results of the last run.
    int Documentos = 0;
    bool ArquivoGerado = false;

private:
    bool configurar(MecanismoCobranca& m, const db::DataSet& primeiro);
    void incluirDocumentos(MecanismoCobranca& m, db::DataSet& titulos);
    void concluir(MecanismoCobranca& m);
    QString montarDemonstrativo(int tiRegistro) const;
    QString instrucoesCaixa(int tiRegistro) const;
    QString arquivo_;
    QString empresa_;
};

}  // namespace kv::finance_collection
