#pragma once
// The on-screen preview of a proposal version's lines: one A4 page per line with the references,
// the operating data (values as stored, with the unit captions of the proposal's standard), the
// construction data, the materials and the list of scope items.
#include "documents/Contexto.h"
#include "documents/Relatorio.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vortiga::documentos {

// The scope list: 25 places in its first column; further rows go into a second column beside it.
inline constexpr int kLugaresEscopo = 25;

// The values of one page, as printed.
struct PaginaConsulta {
    QString nRef, sRef, data, item, quantidade, tag; // with their translated prefixes
    QString modelo;                                  // empty for families without a block
    // Operating data.
    QString vazao, amt, npsh, rendimento, diametroRotor, liquido, temperatura, densidade, velocidade, viscosidade,
        potencia, motor;
    // Construction data: suction and discharge flanges (diameter, position, class, standard).
    QString succaoDiam, succaoPosicao, succaoClasse, succaoNorma;
    QString recalqueDiam, recalquePosicao, recalqueClasse, recalqueNorma;
    QString construcao, mancais, lubrificacao;
    // Materials.
    QString carcaca, rotor, eixo, luva, anel;
    // ACESSORIO_PARA_BOMBA of the line's rows of the maker's supply (acessoriosDaLinha's order), then
    // those the client supplies, each followed by " - " and the words of textoDoFornecedor.
    QStringList escopo;
};

// The pages of a proposal version: every line in item order, or line `linha` alone when it is not
// 0. `aviso` says why there is no page of a line (no lines; the chosen line does not exist).
struct ConsultaProposta {
    std::vector<PaginaConsulta> paginas;
    Mensagem aviso;
};
// Throws db::DbError when rows cannot be read.
// Numbers are written in the print language `idioma`, texts translated with `traduz`.
ConsultaProposta leConsultaProposta(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                    const std::function<QString(const QString&)>& traduz);

// The report: one detail band of 276.8 mm per page; without pages, one page carrying the notice
// (already in the print language). Fixed captions print in Portuguese.
relatorio::Relatorio relatorioConsulta(const ConsultaProposta& c, const QString& aviso);

// Reads and lays out the preview in the print language `idioma`. Throws db::DbError.
relatorio::Documento consultaProposta(const QSqlDatabase& db, const ChaveProposta& chave, int linha, quint8 idioma,
                                      const relatorio::Medidor* medidor = nullptr);

} // namespace vortiga::documentos
