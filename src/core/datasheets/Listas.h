#pragma once
// The catalogue lists and look-ups every data sheet reads: the models of a family, the sizes of a
// model, the material combinations, the liquids, a size's construction row and the material of
// each part of a combination. Lists hold each value once, blanks trimmed and empty values left out,
// in the same order on both databases.
#include "datasheets/Folha.h"
#include "db/Memoria.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace vortiga::folhas {

// The models of the family (MODELO_BOMBAS by TIPO_DATASHEET), in byte order.
QStringList modelosDaFamilia(const QSqlDatabase& db, Familia familia);
// The sizes of a model (CONSTRUTIVOS), in byte order; none for an empty model.
QStringList tamanhosDoModelo(const QSqlDatabase& db, const QString& modelo);
// The material combinations of a model (MATERIAIS), in byte order; none for an empty model.
QStringList combinacoesDoModelo(const QSqlDatabase& db, const QString& modelo);
// The same from COMB_MATERIAIS_DETALHE (the slurry series, a combination listed per liquid).
QStringList combinacoesDoDetalhe(const QSqlDatabase& db, const QString& modelo);

enum class OrdemLiquidos {
    PorNome,   // DESC_LIQUIDO_PORT in byte order
    PorCodigo, // COD_LIQUIDO, as the catalogue lists them
};
// The liquid names (LIQUIDO.DESC_LIQUIDO_PORT).
QStringList liquidosDaFolha(const QSqlDatabase& db, OrdemLiquidos ordem);

// The CONSTRUTIVOS row of a model and size; nothing when either is empty or the row is missing.
std::optional<QSqlRecord> construtivosDe(const QSqlDatabase& db, const QString& modelo, const QString& tamanho);

// The material of each part named in `pecas` for a model and combination (MATERIAIS.NOME_PECA
// matched ignoring case, accents and blanks); a part the catalogue does not name stays empty
// (nothing), a NULL material gives an empty text. Nothing is read when the model or the combination
// is empty.
std::vector<std::optional<QString>> materiaisPorPeca(const QSqlDatabase& db, const QString& modelo,
                                                     const QString& combinacao, const std::vector<QString>& pecas);
// The read materiaisPorPeca makes of the catalogue (kept for the session), to be sent with others.
db::Leitura leituraMateriais(const QString& modelo, const QString& combinacao);

// The same into the members of a family's material record, one per part name.
template <class M>
M materiaisDe(const QSqlDatabase& db, const QString& modelo, const QString& combinacao,
              std::initializer_list<std::pair<const char*, QString M::*>> pecas)
{
    std::vector<QString> nomes;
    for (const auto& p : pecas)
        nomes.push_back(QString::fromUtf8(p.first));
    const auto lidos = materiaisPorPeca(db, modelo, combinacao, nomes);
    M m;
    size_t i = 0;
    for (const auto& p : pecas) {
        if (lidos[i])
            m.*p.second = *lidos[i];
        ++i;
    }
    return m;
}

} // namespace vortiga::folhas
