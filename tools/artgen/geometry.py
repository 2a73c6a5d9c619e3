"""Tile geometry shared by every layer of a tile and by the castle pictures.

All tile layers (body, face, back, states, shadows) use one view box so that a
view simply stacks them. The visible side lies to the right and below the face:
a tile one floor higher sits up and to the left by exactly that side.
"""

BOX_W, BOX_H = 100, 132          # view box of every tile layer
FACE_X, FACE_Y = 3, 3            # top-left of the face
FACE_W, FACE_H = 80, 106         # face size
FACE_R = 9                       # corner radius of the face
SIDE_DX, SIDE_DY = 7, 13         # visible side: thickness seen to the right and below
PITCH_X, PITCH_Y = 81, 107       # distance between neighbouring stacks on one floor
FLOOR_DX, FLOOR_DY = -SIDE_DX, -SIDE_DY  # offset of each floor above the one below

# Content area of the face, inside the bevel.
INNER_X, INNER_Y = FACE_X + 5, FACE_Y + 5
INNER_W, INNER_H = FACE_W - 10, FACE_H - 10
CX = FACE_X + FACE_W / 2
CY = FACE_Y + FACE_H / 2


def as_dict():
    return {
        "box": [BOX_W, BOX_H],
        "face": [FACE_X, FACE_Y, FACE_W, FACE_H],
        "side": [SIDE_DX, SIDE_DY],
        "pitch": [PITCH_X, PITCH_Y],
        "floorOffset": [FLOOR_DX, FLOOR_DY],
        "note": "All tile layers share the box; place a stack's box at slot (x*pitchX, y*pitchY) plus floor*floorOffset, drawing floors bottom up and rows top down, each row left to right.",
    }
