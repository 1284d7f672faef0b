#include "ui/forms/PesquisarCodigo.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::ui {

namespace {

QString boxCaption()
{
    const QString caption = configuracaoEmpresa().caption;
    return caption.isEmpty() ? PegarNomeModulo() : caption;
}

}  // namespace

void PesquisarCodigo(const TSelectParams& params, db::DataSet* destino, QLabel* descricao, QLineEdit* edit)
{
    for (const QString* text : {&params.Tabela, &params.CampoCodigo, &params.CampoDescricao,
                                &params.CampoPesquisa, &params.Valor}) {
        if (text->trimmed().isEmpty())
            return;
    }
    try {
        const auto row = LerSelectParams(params);
        if (!row) {
            MessageService::information(boxCaption(), QStringLiteral("Registro não encontrado!"));
            if (descricao)
                descricao->clear();
            if (destino)
                destino->field(params.CampoCodigo).setNull();
            if (edit)
                edit->setFocus();
            return;
        }
        if (descricao)
            descricao->setText(row->descricao);
        if (destino)
            destino->setValue(params.CampoCodigo, row->codigo);
    } catch (const std::exception& error) {
        MessageService::error(boxCaption(),
                              QStringLiteral("Um erro ocorreu ao tentar pesquisar a tabela \"") +
                                  params.Tabela + QStringLiteral("\"!\nDescrição do erro:\n") +
                                  QString::fromStdString(error.what()));
    }
}

}  // namespace kv::ui
