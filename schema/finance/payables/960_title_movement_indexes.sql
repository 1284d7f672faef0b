-- The bank movement of a settled title is looked up from the movement's side
-- (the balance repair asks whether any title still points at a settlement
-- movement): without these each question read every title.
CREATE INDEX IX_CLITITULOS_MOVIMENTO ON CLITITULOS (MB_REGISTRO);
CREATE INDEX IX_FORTITULOS_MOVIMENTO ON FORTITULOS (MB_REGISTRO);
