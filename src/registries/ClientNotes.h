#pragma once

#include <QString>

#include <optional>

class QObject;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The classified, dated notes of clients (OBSCLIENTE) and their
// classifications (CLASS_OBSCLIENTE). Numbers are the highest plus one: over
// the whole table for classifications, within the client for notes.
class ClientNotes {
public:
    static int proximaClassificacao();
    static int proximaObservacao(int cliente);
    // The classification's description, nullopt when there is none with that number.
    static std::optional<QString> descricaoClassificacao(int registro);

    // Cached data sets over the two tables, writing every column by the old key.
    static db::DataSet* criarClassificacoes(QObject* parent);
    static db::DataSet* criarObservacoes(QObject* parent);

    // A client's notes for the history, newest first, with DataHora
    // ("dd/mm/yyyy hh:mm:ss") and TipoObs (the classification's description).
    static db::DataSet* criarHistorico(QObject* parent);
    static void lerHistorico(db::DataSet& ds, int cliente);

    // Rereads the classifications: one by number, or all (0).
    static void lerClassificacoes(db::DataSet& ds, int registro);
    // Rereads a client's notes: one by number, or all of them (0).
    static void lerObservacoes(db::DataSet& ds, int cliente, int registro);
};

}  // namespace kv::registries
