#include "finance/bankfiles/GravarArquivo.h"

#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/bankfiles/ArquivoPagamento.h"
#include "finance/bankfiles/RemessaErro.h"

#include <QFile>
#include <QSaveFile>

namespace kv::finance::bankfiles {

void GravarArquivoNaUnidade(const QString& caminho, const QStringList& linhas,
                            const std::function<void(db::UnitOfWork&)>& passo, const QString& naoGravado)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw RemessaErro::erro(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
    arquivo.write(ConteudoArquivo(linhas));
    try {
        db::UnitOfWork work;
        passo(work);
        if (!arquivo.commit())
            throw RemessaErro::erro(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
        try {
            work.commit();
        } catch (...) {
            QFile::remove(caminho);
            throw;
        }
    } catch (const RemessaErro& e) {
        throw RemessaErro(e.caixa(), e.texto() + naoGravado);
    } catch (const db::DatabaseError& e) {
        throw RemessaErro::erro(e.message() + naoGravado);
    }
}

}  // namespace kv::finance::bankfiles
