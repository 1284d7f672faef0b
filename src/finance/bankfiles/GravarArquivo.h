#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kv::db {
class UnitOfWork;
}

namespace kv::finance::bankfiles {

// Saves a bank file (Windows-1252, CR LF) together with what `passo`
// writes in one unit of work: the file is kept only when the unit commits.
// Any failure leaves no file and nothing stored, and throws RemessaErro with
// the failure's text followed by `naoGravado`.
void GravarArquivoNaUnidade(const QString& caminho, const QStringList& linhas,
                            const std::function<void(db::UnitOfWork&)>& passo, const QString& naoGravado);

}  // namespace kv::finance::bankfiles
